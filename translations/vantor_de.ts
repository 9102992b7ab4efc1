<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Eine kleine Uhr für den Bildschirm, wie ein Abreißkalenderblatt, mit einer einmaligen Schnellerinnerung.
Alle Einstellungen stehen im Menü der Uhr (rechte Maustaste oder Doppelklick).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>&apos;%1 --help&apos; zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Die Uhr, die in dieser Sitzung läuft, bitten, sich wie beim Abmelden zu beenden: Sie speichert ihre Position und behält eine gestellte Erinnerung für ihren nächsten Start. Endet mit 0, sobald sie beendet ist, mit 3, wenn keine Uhr lief, und mit 1, wenn sie sich nicht beendet hat.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: kein X-Server, auf dem die Uhr erscheinen kann (DISPLAY ist nicht gesetzt); auf einem Wayland-Desktop braucht Vantor Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: der X-Server auf Bildschirm %1 antwortet nicht; auf einem Wayland-Desktop braucht Vantor Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Fällig um %1, in %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Fällig am %1 um %2, in %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Über Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>von den Vantor-Entwicklern</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Zur Vantor-Homepage</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>Beim &amp;Start</translation>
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
        <translation>Vantor-Schnellerinnerung</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Erinnerungstext</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Schlummern...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Schlummern: Stunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Schlummern: Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>SPÄTER</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV abspielen</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Bitte geben Sie die Schlummerzeit an.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor-Schnellerinnerung – Hinweis</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor-Schnellerinnerung</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Anzuzeigende Nachricht:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Hallo, die Zeit ist um!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Anzuzeigende Nachricht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Erinnerung: Stunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Erinnerung: Minuten</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV abspielen</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Bitte geben Sie die Erinnerungszeit an.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor-Schnellerinnerung – Hinweis</translation>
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
        <translation>Vantor-Uhr</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Schnellerinnerung gestellt</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>Schnell&amp;erinnerung</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 Minuten...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 Minuten...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 Minuten...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 Minuten...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 S&amp;tunde...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Ei&amp;gene Zeit...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>Erinnerung &amp;abbrechen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>Position jetzt &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Erinnerung abbrechen. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor-Schnellerinnerung</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Die Schnellerinnerung ist noch gestellt.
Möchten Sie Vantor wirklich beenden?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor konnte seine Position nicht speichern in
%1

Sorgen Sie dafür, dass diese Datei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor konnte die Erinnerung nicht entfernen aus
%1

Sorgen Sie dafür, dass diese Datei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor konnte die Erinnerung nicht aufbewahren in
%1

Sie wird fällig, solange Vantor läuft, geht aber verloren, wenn Vantor vorher endet. Sorgen Sie dafür, dass diese Datei geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Vantor-Optionen</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Schnellerinnerung</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Für alle Einstellungen die Standardwerte des Programms verwenden</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>&amp;Hintergrundfarbe nach der Tageszeit ändern</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Morgen:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Mittag:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Nachmittag:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Nacht:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>Uhr (24&#xa0;Std.)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Vantor immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Dünne Ränder</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Uhr&amp;zeit anzeigen</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>&amp;24-Stunden-Format</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>S&amp;ekunden anzeigen</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>&amp;WAV-Klang abspielen</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>WAV-Klang</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Farben tauschen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Tagsüber</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Textfarbe tagsüber</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>Nachts</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Textfarbe nachts</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Signalpunkt</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Farbe des Erinnerungspunkts</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Bitte füllen Sie die Zeitfelder auf der Registerkarte „Allgemein“ aus.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Bitte geben Sie den WAV-Klang an, der gespielt werden soll.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Vantor-Optionen – Hinweis</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor findet eine oder mehrere seiner OCX-Dateien nicht.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Mehr dazu auf der Vantor-Homepage (im Info-Fenster).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Vantor fehlen Komponenten</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Unerwartete Fehlernummer: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Bitte melden Sie den Fehler und beschreiben Sie, was Sie getan haben, bevor er auftrat.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Schwerer Fehler in Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor konnte seine Optionen nicht speichern in
%1

Sie gelten, bis Vantor beendet wird. Sorgen Sie dafür, dass diese Datei geschrieben werden kann, und drücken Sie dann noch einmal OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>WAV-Klang für die Vantor-Schnellerinnerung auswählen</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV-Dateien (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: In dieser Sitzung läuft schon eine Uhr, aber sie antwortet nicht</translation>
    </message>
</context>
</TS>
