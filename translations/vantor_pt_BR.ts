<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>vermelho %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Um pequeno relógio de mesa como uma folha de calendário de destacar, com um lembrete rápido de um só aviso.
Tudo se escolhe no menu do próprio relógio (botão direito ou clique duplo).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Tente &quot;%1 --help&quot; para ver as opções.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Pede ao relógio em execução nesta sessão que se encerre como ao sair da sessão: ele salva sua posição e mantém um lembrete ativado para a próxima inicialização. Sai com 0 quando o relógio tiver sido encerrado, 3 se nenhum relógio estava em execução, 1 se ele não foi encerrado.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: não há servidor X onde mostrar o relógio (DISPLAY não está definida); em um ambiente Wayland, o Vantor precisa do Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: o servidor X da tela %1 não responde; em um ambiente Wayland, o Vantor precisa do Xwayland</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Previsto para %1, daqui a %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Previsto para %1 às %2, daqui a %3</translation>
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
        <translation>Diminuir</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>Sobre o Vantor</translation>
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
        <translation>pelos desenvolvedores do Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Ir para o site do Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>&amp;Mostrar ao iniciar</translation>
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
        <translation>Lembrete rápido do Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Mensagem do lembrete</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Adiar...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Adiar: horas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Adiar: minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>ADIAR</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Tocar som WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Informe por quanto tempo adiar.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Aviso do lembrete rápido do Vantor</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Lembrete rápido do Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Mensagem a mostrar:</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Ei, acabou o tempo!</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Mensagem a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Lembrete: horas</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Lembrete: minutos</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Tocar som WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Informe o intervalo do lembrete.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Aviso do lembrete rápido do Vantor</translation>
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
        <translation>Relógio Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Lembrete rápido ativado</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Lembrete rápido</translation>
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
        <translation>&amp;Cancelar lembrete</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Salvar a posição agora</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>So&amp;bre...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Cancelar o lembrete. Tem certeza?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Lembrete rápido do Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>O lembrete rápido ainda está ativado.
Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>O Vantor não conseguiu salvar sua posição em
%1

Verifique se é possível gravar nesse arquivo.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>O Vantor não conseguiu remover o lembrete de
%1

Verifique se é possível gravar nesse arquivo.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>O Vantor não conseguiu guardar o lembrete em
%1

Ele dispara enquanto o Vantor estiver em execução, mas se perde se o Vantor for encerrado antes. Verifique se é possível gravar nesse arquivo.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Opções do Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Geral</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Lembrete rápido</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>&amp;Cores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Usar o padrão do programa em todas as configurações</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>&amp;Mudar a cor de fundo conforme a hora</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Manhã:</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Meio-dia:</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Tarde:</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Noite:</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>horas (24&#xa0;h)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>Manter o Vantor &amp;sempre visível</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Bordas finas</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>Mos&amp;trar a hora</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>Usar formato de &amp;24 horas</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Mostrar s&amp;egundos</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Tocar som &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Som WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Trocar as cores</translation>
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
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Cor do fundo</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>De dia</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Cor do texto de dia</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>De noite</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Cor do texto de noite</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Ponto de aviso</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Cor do ponto de aviso</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Preencha os campos de hora na guia Geral.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Informe o som WAV a usar.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Aviso das opções do Vantor</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>O Vantor não encontra um ou mais de seus arquivos OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Veja o site do Vantor (na janela Sobre) para mais informações.</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Faltam componentes do Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Número de erro inesperado: </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Relate o erro e explique o que você fez que pode tê-lo causado.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Erro fatal do Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>O Vantor não conseguiu salvar suas opções em
%1

Elas valem até o Vantor ser fechado. Verifique se é possível gravar nesse arquivo e pressione OK novamente.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Selecionar o som WAV do lembrete rápido do Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Arquivos WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: já há um relógio em execução nesta sessão, mas ele não responde</translation>
    </message>
</context>
</TS>
