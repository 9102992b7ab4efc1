<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rood %1, groen %2, blauw %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Een kleine bureaubladklok als een blaadje van een scheurkalender, met een eenmalige snelle herinnering.
Alles stelt u in via het menu van de klok zelf (rechtermuisknop of dubbelklik).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Probeer &apos;%1 --help&apos; voor de opties.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>De klok die in deze sessie draait vragen te stoppen zoals bij het afmelden: hij bewaart zijn positie en houdt een ingestelde herinnering vast voor de volgende start. Eindigt met 0 zodra de klok gestopt is, 3 als er geen klok draaide, 1 als hij niet stopte.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: geen X-server om de klok op te tonen (DISPLAY is niet ingesteld); op een Wayland-bureaublad heeft Vantor Xwayland nodig</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: de X-server op beeldscherm %1 antwoordt niet; op een Wayland-bureaublad heeft Vantor Xwayland nodig</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Gepland om %1, over %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Gepland op %1 om %2, over %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verlagen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Over Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>door %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>door de ontwikkelaars van Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Naar de website van Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Tonen bij start</translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation>13-01-1998</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Snelle herinnering van Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Herinneringsbericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Sluimeren...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Sluimeren: uren</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Sluimeren: minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>SLUIMEREN</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV-geluid afspelen</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Geef op hoelang u wilt sluimeren.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Melding van de snelle herinnering van Vantor</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Sluimeren</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Snelle herinnering van Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Te tonen bericht:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Hé, de tijd is om!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Te tonen bericht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Herinnering: uren</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Herinnering: minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV-geluid afspelen</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Geef de tijd voor de herinnering op.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Melding van de snelle herinnering van Vantor</translation>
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
        <translation>Vantor-klok</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Snelle herinnering ingesteld</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>Snelle &amp;herinnering</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 minuten...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 minuten...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 minuten...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 minuten...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;uur...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Aangepast...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>Herinnering a&amp;nnuleren</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>Positie nu op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O&amp;ver...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Herinnering annuleren. Weet u het zeker?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Snelle herinnering van Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>De snelle herinnering staat nog aan.
Wilt u Vantor echt afsluiten?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor kon zijn positie niet opslaan in
%1

Zorg dat naar dit bestand kan worden geschreven.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor kon de herinnering niet verwijderen uit
%1

Zorg dat naar dit bestand kan worden geschreven.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor kon de herinnering niet bewaren in
%1

Ze gaat af zolang Vantor draait, maar gaat verloren als Vantor eerder stopt. Zorg dat naar dit bestand kan worden geschreven.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opties van Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Algemeen</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Tijd</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Snelle herinnering</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Kleuren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uleren</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Toe&amp;passen</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Stan&amp;daard</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Voor alle instellingen de standaardwaarden van het programma gebruiken</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>Achtergrondkleur &amp;veranderen met het tijdstip</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Ochtend:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Middag:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Namiddag:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Nacht:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>uur (24&#xa0;u)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Vantor altijd op de voor&amp;grond</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Dunne randen</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>T&amp;ijd tonen</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>&amp;24-uursnotatie gebruiken</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>S&amp;econden tonen</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>&amp;WAV-geluid afspelen</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>WAV-geluid</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Kleuren verwisselen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Overdag</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Tekstkleur overdag</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>&apos;s Nachts</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Tekstkleur &apos;s nachts</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Signaalstip</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Kleur van de signaalstip</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Vul de tijdvakken op het tabblad Algemeen in.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Geef het WAV-geluid op dat moet klinken.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Melding van de opties van Vantor</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor kan een of meer van zijn OCX-bestanden niet vinden.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Meer informatie op de website van Vantor (zie het venster Over).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Vantor mist onderdelen</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Onverwacht foutnummer: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Meld de fout en beschrijf wat u deed dat de fout veroorzaakt kan hebben.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Fatale fout in Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor kon zijn opties niet opslaan in
%1

Ze gelden tot Vantor wordt afgesloten. Zorg dat naar dit bestand kan worden geschreven en druk dan nogmaals op OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>WAV-geluid kiezen voor de snelle herinnering van Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-bestanden (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: er draait al een klok in deze sessie, maar hij antwoordt niet</translation>
    </message>
</context>
</TS>
