<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>赤 %1、緑 %2、青 %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>日めくりカレンダーのような小さなデスクトップ時計です。一度だけ鳴るクイックリマインダー付き。
設定はすべて時計自身のメニューで行います (右クリックまたはダブルクリック)。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>オプションは &apos;%1 --help&apos; で確認できます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数 &apos;%1&apos; です。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>使い方: %1 [オプション]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>このセッションで実行中の時計に、ログアウト時と同じように終了するよう求めます。時計は位置を保存し、設定中のリマインダーを次回の起動まで保持します。時計が終了すると 0、時計が実行されていなかった場合は 3、終了しなかった場合は 1 で終了します。</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: 時計を表示する X サーバーがありません (DISPLAY が設定されていません)。Wayland デスクトップでは Vantor に Xwayland が必要です</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: ディスプレイ %1 の X サーバーが応答しません。Wayland デスクトップでは Vantor に Xwayland が必要です</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>%1 に通知、あと%2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>%1 %2 に通知、あと%3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>減らす</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Vantor のバージョン情報</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>作者: %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>作者: Vantor 開発チーム</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Vantor のホームページへ</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>起動時に表示(&amp;S)</translation>
    </message>
    <message>
        <source>13-Jan-1998</source>
        <extracomment>The release date, written as dates are where the translation is read.</extracomment>
        <translation>1998/01/13</translation>
    </message>
</context>
<context>
    <name>frmAlarm</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor クイックリマインダー</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>リマインダーのメッセージ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> スヌーズ...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>スヌーズ: 時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>スヌーズ: 分</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV サウンドを再生</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>スヌーズの間隔を指定してください。</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor クイックリマインダーの警告</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>スヌーズ</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor クイックリマインダー</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>表示するメッセージ:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>ほら、時間ですよ!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>表示するメッセージ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>リマインダー: 時間</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>リマインダー: 分</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>WAV サウンドを再生</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>リマインダーの間隔を指定してください。</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Vantor クイックリマインダーの警告</translation>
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
        <translation>Vantor 時計</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>クイックリマインダー設定中</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>クイックリマインダー(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 分...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 分...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 分...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 分...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 時間(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>カスタム(&amp;C)...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>リマインダーを取り消す(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>今すぐ位置を保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>リマインダーを取り消します。よろしいですか?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Vantor クイックリマインダー</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>クイックリマインダーがまだ設定されています。
本当に終了しますか?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor は次の場所に位置を保存できませんでした:
%1

このファイルに書き込めることを確認してください。</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor は次の場所からリマインダーを削除できませんでした:
%1

このファイルに書き込めることを確認してください。</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor は次の場所にリマインダーを保存できませんでした:
%1

Vantor の実行中は予定どおり通知されますが、その前に Vantor が終了すると失われます。このファイルに書き込めることを確認してください。</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Vantor のオプション</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>全般(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>時刻(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>リマインダー(&amp;Q)</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>既定値(&amp;D)</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>すべての設定をプログラムの既定値にします</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>時刻に応じて背景色を変える(&amp;H)</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>朝:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>昼:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>午後:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>夜:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>時 (24 時間制)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Vantor を常に手前に表示(&amp;M)</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>細い枠線</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>時刻を表示(&amp;I)</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>24 時間表示(&amp;2)</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>秒を表示(&amp;S)</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>WAV サウンドを再生(&amp;W)</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>WAV サウンド</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>色を入れ替え</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景の色</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>昼間</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>昼間の文字の色</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>夜間の文字の色</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>通知ドット</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>リマインダーのドットの色</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>[全般] タブの時刻欄を入力してください。</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>使用する WAV サウンドを指定してください。</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Vantor のオプションの警告</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor の OCX ファイルが 1 つ以上見つかりません。</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>詳しくは Vantor のホームページ (バージョン情報にあります) をご覧ください。</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Vantor のコンポーネントがありません</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>予期しないエラー番号: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>このエラーを報告し、エラーの原因となったと思われる操作を説明してください。</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Vantor の致命的なエラー</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor は次の場所にオプションを保存できませんでした:
%1

オプションは Vantor を終了するまで有効です。このファイルに書き込めることを確認してから、もう一度 OK を押してください。</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Vantor クイックリマインダーの WAV サウンドを選択</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>WAV ファイル (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: このセッションでは時計がすでに実行中ですが、応答がありません</translation>
    </message>
</context>
</TS>
