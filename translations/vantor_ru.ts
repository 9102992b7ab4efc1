<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>красный %1, зелёный %2, синий %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Небольшие настольные часы в виде листка отрывного календаря, с разовым быстрым напоминанием.
Все настройки — в меню самих часов (правая кнопка мыши или двойной щелчок).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Параметры покажет «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Попросить часы, работающие в этом сеансе, завершиться, как при выходе из сеанса: они сохранят своё положение и оставят установленное напоминание до следующего запуска. Код выхода 0, когда часы завершились, 3, если часы не были запущены, 1, если они не завершились.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: нет X-сервера, на котором можно показать часы (DISPLAY не задана); в среде Wayland для Vantor нужен Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: X-сервер на дисплее %1 не отвечает; в среде Wayland для Vantor нужен Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Сработает в %1, через %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Сработает %1 в %2, через %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Уменьшить</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>О программе Vantor</translation>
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
        <translation>авторы: разработчики Vantor</translation>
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
        <translation>&amp;При запуске</translation>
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
        <translation>Быстрое напоминание Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Текст напоминания</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Отложить...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Отложить: часы</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Отложить: минуты</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>ОТЛОЖИТЬ</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Воспроизвести звук WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Укажите, на сколько отложить.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Быстрое напоминание Vantor — внимание</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Быстрое напоминание Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Текст сообщения:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Эй, время вышло!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Текст сообщения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Напоминание: часы</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Напоминание: минуты</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Воспроизвести звук WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Укажите время напоминания.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Быстрое напоминание Vantor — внимание</translation>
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
        <translation>Часы Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Быстрое напоминание установлено</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Быстрое напоминание</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 минут...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 минут...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 минут...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 минут...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;час...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Другое время...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>&amp;Отменить напоминание</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Сохранить положение сейчас</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О про&amp;грамме...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Отменить напоминание. Вы уверены?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Быстрое напоминание Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Быстрое напоминание всё ещё установлено.
Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Программе Vantor не удалось сохранить своё положение в
%1

Убедитесь, что в этот файл можно записывать.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Программе Vantor не удалось удалить напоминание из
%1

Убедитесь, что в этот файл можно записывать.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Программе Vantor не удалось сохранить напоминание в
%1

Оно сработает, пока Vantor работает, но пропадёт, если Vantor завершится раньше. Убедитесь, что в этот файл можно записывать.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Параметры Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Общие</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Время</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Напоминание</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Использовать для всех настроек значения программы по умолчанию</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>&amp;Менять цвет фона по времени суток</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Утро:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Полдень:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Пополудни:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Ночь:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>ч (24&#xa0;ч)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>&amp;Держать Vantor поверх всех окон</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Тонкие рамки</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Показывать в&amp;ремя</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>&amp;24-часовой формат</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Показывать &amp;секунды</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Воспроизводить звук &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Звук WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Поменять цвета местами</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычные</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Днём</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Цвет текста днём</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>Ночью</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Цвет текста ночью</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Цвет точки напоминания</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Заполните поля времени на вкладке «Общие».</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Укажите, какой звук WAV использовать.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Параметры Vantor — внимание</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor не находит один или несколько своих файлов OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Подробности — на сайте Vantor (ссылка в окне «О программе»).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Не хватает компонентов Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Непредвиденная ошибка, номер: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Сообщите о ней и опишите, какие действия могли привести к ошибке.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Критическая ошибка Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Программе Vantor не удалось сохранить свои параметры в
%1

Они действуют до завершения Vantor. Убедитесь, что в этот файл можно записывать, и снова нажмите OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Выберите звук WAV для быстрого напоминания Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Файлы WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: в этом сеансе уже работают часы, но они не отвечают</translation>
    </message>
</context>
</TS>
