<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Un pequeño reloj de escritorio como una hoja de calendario de taco, con un recordatorio rápido de un solo aviso.
Todo se elige en el menú del propio reloj (botón derecho o doble clic).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Pruebe «%1 --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Pide al reloj que se ejecuta en esta sesión que se cierre como al cerrar la sesión: guarda su posición y conserva un recordatorio activado para su próximo inicio. Sale con 0 cuando el reloj se ha cerrado, 3 si no había ningún reloj en ejecución, 1 si no se cerró.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: no hay ningún servidor X en el que mostrar el reloj (DISPLAY no está definida); en un escritorio Wayland, Vantor necesita Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: el servidor X de la pantalla %1 no responde; en un escritorio Wayland, Vantor necesita Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Vence a las %1, dentro de %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Vence el %1 a las %2, dentro de %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Disminuir</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Acerca de Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>por los desarrolladores de Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Ir a la web de Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Mostrar al iniciar</translation>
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
        <translation>Recordatorio rápido de Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Mensaje del recordatorio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Posponer...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Posponer: horas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Posponer: minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>POSPONER</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Reproducir sonido WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Indique el intervalo para posponer.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Aviso del recordatorio rápido de Vantor</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Recordatorio rápido de Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Mensaje que se mostrará:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>¡Eh, se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Mensaje que se mostrará</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Recordatorio: horas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Recordatorio: minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Reproducir sonido WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Indique el tiempo del recordatorio.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Aviso del recordatorio rápido de Vantor</translation>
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
        <translation>Reloj Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Recordatorio rápido activado</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Recordatorio rápido</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 minutos...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 minutos...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 minutos...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 minutos...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;hora...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>Ca&amp;ncelar recordatorio</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Guardar la posición ahora</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Cancelar el recordatorio. ¿Está seguro?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Recordatorio rápido de Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>El recordatorio rápido sigue activado.
¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor no pudo guardar su posición en
%1

Compruebe que se puede escribir en ese archivo.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor no pudo quitar el recordatorio de
%1

Compruebe que se puede escribir en ese archivo.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor no pudo conservar el recordatorio en
%1

Se cumplirá mientras Vantor esté en marcha, pero se perderá si Vantor termina antes. Compruebe que se puede escribir en ese archivo.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opciones de Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;General</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Recordatorio rápido</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>Co&amp;lores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Por &amp;defecto</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Usar los valores por defecto del programa en todos los ajustes</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>Cambiar el color de &amp;fondo según la hora</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Mañana:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Mediodía:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Tarde:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Noche:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>horas (24&#xa0;h)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>&amp;Mantener Vantor siempre visible</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Bordes finos</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Mostrar la h&amp;ora</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>Formato de &amp;24 horas</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Mostrar los &amp;segundos</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Reproducir sonido &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Sonido WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Intercambiar colores</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color del fondo</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>De día</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Color del texto de día</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>De noche</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Color del texto de noche</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Punto de aviso</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Color del punto de aviso</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Rellene las casillas de hora de la pestaña General.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Indique el sonido WAV que se usará.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Aviso de las opciones de Vantor</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor no encuentra uno o varios de sus archivos OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Encontrará más información en la web de Vantor (en Acerca de).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>A Vantor le faltan componentes</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Número de error inesperado: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Notifíquelo y explique qué hizo que pudiera causar el error.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Error fatal de Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor no pudo guardar sus opciones en
%1

Se aplican hasta que Vantor se cierre. Compruebe que se puede escribir en ese archivo y vuelva a pulsar Aceptar.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Seleccione el sonido WAV del recordatorio rápido de Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Archivos WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: ya hay un reloj en ejecución en esta sesión, pero no responde</translation>
    </message>
</context>
</TS>
