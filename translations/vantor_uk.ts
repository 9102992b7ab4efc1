<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>червоний %1, зелений %2, синій %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Невеликий годинник для стільниці у вигляді аркуша відривного календаря, з одноразовим швидким нагадуванням.
Усе налаштовується в меню самого годинника (права кнопка миші або подвійне клацання).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Параметри покаже «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Попросити годинник, що працює в цьому сеансі, завершитися, як під час виходу із сеансу: він збереже своє розташування і залишить встановлене нагадування до наступного запуску. Код виходу 0, коли годинник завершився, 3, якщо годинник не був запущений, 1, якщо він не завершився.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: немає X-сервера, на якому можна показати годинник (DISPLAY не задано); у середовищі Wayland для Vantor потрібен Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: X-сервер на дисплеї %1 не відповідає; у середовищі Wayland для Vantor потрібен Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n хвилину</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n годину</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Спрацює о %1, через %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Спрацює %1 о %2, через %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Зменшити</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Про Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>автор: %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>автори: розробники Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Сайт Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Під час запуску</translation>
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
        <translation>Швидке нагадування Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Текст нагадування</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Відкласти...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Відкласти: години</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Відкласти: хвилини</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>ВІДКЛАСТИ</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Відтворити звук WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Вкажіть, на скільки відкласти.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Швидке нагадування Vantor — увага</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Відкласти</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Швидке нагадування Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Текст повідомлення:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Гей, час минув!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Текст повідомлення</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Нагадування: години</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Нагадування: хвилини</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Відтворити звук WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Вкажіть час нагадування.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Швидке нагадування Vantor — увага</translation>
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
        <translation>Годинник Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Швидке нагадування встановлено</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Швидке нагадування</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 хвилин...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 хвилин...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 хвилин...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 хвилин...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;година...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Інший час...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>&amp;Скасувати нагадування</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметри...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Зберегти положення зараз</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Пр&amp;о програму...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Скасувати нагадування. Ви впевнені?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Швидке нагадування Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Швидке нагадування досі встановлено.
Дійсно вийти?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Програмі Vantor не вдалося зберегти своє положення у
%1

Переконайтеся, що в цей файл можна записувати.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Програмі Vantor не вдалося видалити нагадування з
%1

Переконайтеся, що в цей файл можна записувати.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Програмі Vantor не вдалося зберегти нагадування у
%1

Воно спрацює, поки Vantor працює, але зникне, якщо Vantor завершиться раніше. Переконайтеся, що в цей файл можна записувати.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Параметри Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Загальні</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Час</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Швидке нагадування</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Кольори</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Заст&amp;осувати</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>&amp;Типові</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Використати для всіх налаштувань типові значення програми</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>Змінювати колір &amp;фону залежно від часу доби</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Ранок:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Полудень:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Пополудні:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Ніч:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>год (24&#xa0;год)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Тримати Vantor &amp;поверх усіх вікон</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Тонкі рамки</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Показ&amp;увати час</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>&amp;24-годинний формат</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Показувати секун&amp;ди</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Відтворювати звук &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Звук WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Поміняти кольори місцями</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайні</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Удень</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Колір тексту вдень</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>Уночі</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Колір тексту вночі</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Колір крапки нагадування</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Заповніть поля часу на вкладці «Загальні».</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Вкажіть, який звук WAV використовувати.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Параметри Vantor — увага</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor не знаходить один або кілька своїх файлів OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Докладніше — на сайті Vantor (посилання у вікні «Про Vantor»).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Бракує компонентів Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Непередбачена помилка, номер: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Повідомте про неї та опишіть, які дії могли спричинити помилку.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Критична помилка Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Програмі Vantor не вдалося зберегти свої параметри у
%1

Вони діють до завершення роботи Vantor. Переконайтеся, що в цей файл можна записувати, і знову натисніть OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Виберіть звук WAV для швидкого нагадування Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Файли WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: у цьому сеансі вже працює годинник, але він не відповідає</translation>
    </message>
</context>
</TS>
