<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rosso %1, verde %2, blu %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Un piccolo orologio da scrivania simile a un foglio di calendario a strappo, con un promemoria rapido singolo.
Ogni scelta si fa nel menu dell&apos;orologio stesso (tasto destro o doppio clic).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Provare «%1 --help» per le opzioni.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Chiede all&apos;orologio in esecuzione in questa sessione di chiudersi come alla disconnessione: salva la sua posizione e conserva un promemoria attivo per il prossimo avvio. Esce con 0 quando l&apos;orologio si è chiuso, 3 se nessun orologio era in esecuzione, 1 se non si è chiuso.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: nessun server X su cui mostrare l&apos;orologio (DISPLAY non è impostata); su un desktop Wayland, Vantor richiede Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: il server X del display %1 non risponde; su un desktop Wayland, Vantor richiede Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Scade alle %1, tra %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Scade il %1 alle %2, tra %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuisci</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Informazioni su Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>di %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>degli sviluppatori di Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Vai al sito di Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Mostra all&apos;avvio</translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation>13/01/1998</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Promemoria rapido di Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Messaggio del promemoria</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Posponi...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Posponi: ore</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Posponi: minuti</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>POSPONI</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Riproduci suono WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Specificare l&apos;intervallo per posporre.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Avviso del promemoria rapido di Vantor</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponi</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Promemoria rapido di Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Messaggio da mostrare:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Ehi, il tempo è scaduto!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Messaggio da mostrare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Promemoria: ore</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Promemoria: minuti</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Riproduci suono WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Specificare l&apos;intervallo del promemoria.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Avviso del promemoria rapido di Vantor</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Vantor clock</source>
        <translation>Orologio Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Promemoria rapido attivo</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>Promemoria &amp;rapido</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 minuti...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 minuti...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 minuti...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 minuti...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 or&amp;a...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizzato...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>A&amp;nnulla promemoria</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Salva la posizione ora</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Annullare il promemoria. Confermi?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Promemoria rapido di Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Il promemoria rapido è ancora attivo.
Uscire davvero?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor non è riuscito a salvare la sua posizione in
%1

Verificare che il file sia scrivibile.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor non è riuscito a rimuovere il promemoria da
%1

Verificare che il file sia scrivibile.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor non è riuscito a conservare il promemoria in
%1

Scatterà finché Vantor è in esecuzione, ma andrà perso se Vantor termina prima. Verificare che il file sia scrivibile.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opzioni di Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Generale</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>O&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Promemoria rapido</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Colori</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appl&amp;ica</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Pre&amp;definiti</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Usa i valori predefiniti del programma per tutte le impostazioni</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>Cambia il colore di s&amp;fondo secondo l&apos;ora</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Mattino:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Mezzodì:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Pomeriggio:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Notte:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>ore (24&#xa0;h)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>&amp;Mantieni Vantor sempre in primo piano</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Bordi sottili</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Mos&amp;tra l&apos;ora</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>Usa il formato &amp;24 ore</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Mostra i &amp;secondi</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Riproduci suono &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Suono WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Scambia i colori</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Di giorno</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Colore del testo di giorno</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>Di notte</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Colore del testo di notte</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Punto promemoria</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Colore del punto del promemoria</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Compilare le caselle delle ore nella scheda Generale.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Specificare il suono WAV da usare.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Avviso delle opzioni di Vantor</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor non trova uno o più dei suoi file OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Per maggiori informazioni vedere il sito di Vantor (nella finestra Informazioni).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Mancano componenti di Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Numero di errore inatteso: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Segnalarlo spiegando che cosa si è fatto che potrebbe aver causato l&apos;errore.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Errore irreversibile di Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor non è riuscito a salvare le sue opzioni in
%1

Restano in vigore fino alla chiusura di Vantor. Verificare che il file sia scrivibile, quindi premere di nuovo OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Seleziona il suono WAV per il promemoria rapido di Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>File WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: un orologio è già in esecuzione in questa sessione, ma non risponde</translation>
    </message>
</context>
</TS>
