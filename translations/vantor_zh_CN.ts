<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>红 %1，绿 %2，蓝 %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>一个像手撕日历页的小巧桌面时钟，带有一次性的快速提醒。
所有选项都在时钟自己的菜单中设置（右键单击或双击）。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>使用“%1 --help”查看选项。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>请求在此会话中运行的时钟像注销时一样退出：它会保存其位置，并保留已设置的提醒直到下次启动。时钟退出后返回 0，没有时钟在运行时返回 3，时钟未退出时返回 1。</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: 没有可显示时钟的 X 服务器（未设置 DISPLAY）；在 Wayland 桌面上，Vantor 需要 Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: 显示 %1 上的 X 服务器没有响应；在 Wayland 桌面上，Vantor 需要 Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>%1 提醒，还有 %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>%1 %2 提醒，还有 %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>减少</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>关于 Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>作者：%1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>作者：Vantor 开发团队</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>访问 Vantor 主页</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>启动时显示(&amp;S)</translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation>1998-01-13</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor 快速提醒</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>提醒消息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> 稍后提醒...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>稍后提醒：小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>稍后提醒：分钟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>播放 WAV 声音</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>请指定稍后提醒的间隔。</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor 快速提醒警告</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后提醒</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor 快速提醒</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>要显示的消息：</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>嘿，时间到了！</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>要显示的消息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>提醒：小时</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>提醒：分钟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>播放 WAV 声音</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>请指定提醒间隔。</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor 快速提醒警告</translation>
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
        <translation>Vantor 时钟</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>已设置快速提醒</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>快速提醒(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 分钟...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 分钟...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 分钟...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 分钟...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 小时(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>自定义(&amp;C)...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>取消提醒(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>立即保存位置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>取消提醒。确定吗？</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor 快速提醒</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>快速提醒仍在运行。
确实要退出吗？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor 无法将位置保存到
%1

请确保此文件可写。</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor 无法从以下文件中删除提醒:
%1

请确保此文件可写。</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor 无法将提醒保存到
%1

Vantor 运行期间提醒仍会按时触发，但如果 Vantor 在此之前退出，提醒将会丢失。请确保此文件可写。</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Vantor 选项</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>常规(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>时间(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>快速提醒(&amp;Q)</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>颜色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>默认值(&amp;D)</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>所有设置均使用程序默认值</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>根据时间改变背景颜色(&amp;H)</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>早晨：</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>中午：</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>下午：</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>夜晚：</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>点（24 小时制）</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Vantor 总在最前(&amp;M)</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>细边框</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>显示时间(&amp;I)</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>使用 24 小时制(&amp;2)</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>显示秒(&amp;S)</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>播放 WAV 声音(&amp;W)</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>WAV 声音</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>白天文字颜色</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>夜间文字颜色</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>提醒圆点</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>提醒圆点颜色</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>请填写“常规”选项卡中的时间框。</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>请指定要使用的 WAV 声音。</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Vantor 选项警告</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor 找不到它的一个或多个 OCX 文件。</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>详情请访问 Vantor 主页（见“关于”窗口）。</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Vantor 缺少组件</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>意外的错误编号: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>请报告此错误，并说明您做了哪些可能导致错误的操作。</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Vantor 致命错误</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor 无法将选项保存到
%1

这些选项在 Vantor 退出前有效。请确保此文件可写，然后再次按“确定”。</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>选择 Vantor 快速提醒的 WAV 声音</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV 文件 (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor：此会话中已有一个时钟在运行，但它没有响应</translation>
    </message>
</context>
</TS>
