<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>czerwony %1, zielony %2, niebieski %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Mały zegar na pulpit w postaci kartki z kalendarza zdzieranego, z jednorazowym szybkim przypomnieniem.
Wszystko ustawia się w menu samego zegara (prawy przycisk lub dwukrotne kliknięcie).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Opcje pokaże polecenie „%1 --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Prosi zegar działający w tej sesji o zakończenie jak przy wylogowaniu: zegar zapisuje swoją pozycję i zachowuje ustawione przypomnienie do następnego uruchomienia. Kończy działanie z kodem 0, gdy zegar się zakończył, 3, gdy żaden zegar nie działał, 1, gdy się nie zakończył.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: brak serwera X, na którym można pokazać zegar (zmienna DISPLAY nie jest ustawiona); w środowisku Wayland Vantor wymaga Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: serwer X na ekranie %1 nie odpowiada; w środowisku Wayland Vantor wymaga Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Przypomnienie o %1, za %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Przypomnienie %1 o %2, za %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>O programie Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>autor: %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>autorzy: twórcy programu Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Strona domowa Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Pokaż przy starcie</translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation>13.01.1998</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Szybkie przypomnienie Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Treść przypomnienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Drzemka...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Drzemka: godziny</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Drzemka: minuty</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>DRZEMKA</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Odtwórz dźwięk WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Podaj czas drzemki.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Szybkie przypomnienie Vantor – uwaga</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Szybkie przypomnienie Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Wiadomość do wyświetlenia:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Hej, czas minął!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Wiadomość do wyświetlenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Przypomnienie: godziny</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Przypomnienie: minuty</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Odtwórz dźwięk WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Podaj czas przypomnienia.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Szybkie przypomnienie Vantor – uwaga</translation>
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
        <translation>Zegar Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Szybkie przypomnienie ustawione</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Szybkie przypomnienie</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 minut...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 minut...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 minut...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 minut...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;godzina...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Inny czas...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>&amp;Anuluj przypomnienie</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Zapisz położenie teraz</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O p&amp;rogramie...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Anulować przypomnienie? Czy na pewno?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Szybkie przypomnienie Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Szybkie przypomnienie jest nadal ustawione.
Czy na pewno zakończyć?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor nie mógł zapisać swojego położenia w pliku
%1

Upewnij się, że ten plik można zapisać.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor nie mógł usunąć przypomnienia z pliku
%1

Upewnij się, że ten plik można zapisać.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor nie mógł zachować przypomnienia w pliku
%1

Przypomnienie zadziała, dopóki Vantor działa, ale przepadnie, jeśli Vantor zakończy się wcześniej. Upewnij się, że ten plik można zapisać.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opcje Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>Ogó&amp;lne</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Czas</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Szybkie przypomnienie</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Kolory</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>&amp;Domyślne</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Użyj domyślnych wartości programu dla wszystkich ustawień</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>Zmieniaj kolor &amp;tła zależnie od pory dnia</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Rano:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Południe:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Popołudnie:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Noc:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>godz. (24&#xa0;h)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>&amp;Utrzymuj Vantor zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Cienkie krawędzie</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Pokazuj &amp;godzinę</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>Format &amp;24-godzinny</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Pokazuj s&amp;ekundy</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Odtwarzaj dźwięk &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Dźwięk WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Zamień kolory</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Zwykłe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>W dzień</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Kolor tekstu w dzień</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>W nocy</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Kolor tekstu w nocy</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Kolor kropki przypomnienia</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Wypełnij pola godzin na karcie Ogólne.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Podaj dźwięk WAV do odtwarzania.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Opcje Vantor – uwaga</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor nie może znaleźć co najmniej jednego ze swoich plików OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Więcej informacji na stronie domowej Vantor (w oknie O programie).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Brakuje składników programu Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Nieoczekiwany numer błędu: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Zgłoś go i opisz, jakie działania mogły spowodować błąd.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Błąd krytyczny programu Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor nie mógł zapisać swoich opcji w pliku
%1

Obowiązują do zakończenia programu Vantor. Upewnij się, że ten plik można zapisać, i ponownie naciśnij OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Wybierz dźwięk WAV dla szybkiego przypomnienia Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Pliki WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: w tej sesji działa już zegar, ale nie odpowiada</translation>
    </message>
</context>
</TS>
