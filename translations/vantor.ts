<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
