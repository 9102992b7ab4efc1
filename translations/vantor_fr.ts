<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColorBox</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A small desktop clock like a tear-off calendar page, with a one-shot Quick Reminder.
Every choice is made in the clock&apos;s own menu (right button or double-click).</source>
        <translation>Une petite horloge de bureau semblable à une page d&apos;éphéméride, avec un rappel rapide ponctuel.
Tous les réglages se font dans le menu de l&apos;horloge (bouton droit ou double-clic).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez « %1 --help » pour voir les options.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Ask the clock running in this session to end as it does at logout: it stores its position and keeps an armed reminder for its next start. Exits with 0 once it has ended, 3 when no clock was running, 1 when it did not end.</source>
        <translation>Demande à l&apos;horloge en cours dans cette session de se fermer comme à la déconnexion : elle enregistre sa position et garde un rappel programmé pour son prochain démarrage. Se termine avec 0 une fois l&apos;horloge fermée, 3 si aucune horloge ne tournait, 1 si elle ne s&apos;est pas fermée.</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>vantor: no X server to show the clock on (DISPLAY is not set); on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: aucun serveur X où afficher l&apos;horloge (DISPLAY n&apos;est pas défini) ; sur un bureau Wayland, Vantor a besoin de Xwayland</translation>
    </message>
    <message>
        <source>vantor: the X server on display %1 does not answer; on a Wayland desktop, Vantor needs Xwayland</source>
        <translation>vantor: le serveur X de l&apos;affichage %1 ne répond pas ; sur un bureau Wayland, Vantor a besoin de Xwayland</translation>
    </message>
</context>
<context>
    <name>ReminderDue</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>how long is left, after &quot;in&quot;</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>how long is left: hours, then minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Due at %1, in %2</source>
        <translation>Prévu à %1, dans %2</translation>
    </message>
    <message>
        <source>Due on %1 at %2, in %3</source>
        <translation>Prévu le %1 à %2, dans %3</translation>
    </message>
</context>
<context>
    <name>UpDown</name>
    <message>
        <source>Up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuer</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Vantor</source>
        <translation>À propos de Vantor</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>par %1</translation>
    </message>
    <message>
        <source>by the Vantor developers</source>
        <translation>par les développeurs de Vantor</translation>
    </message>
    <message>
        <source>Go to Vantor Homepage</source>
        <translation>Site web de Vantor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Show at startup</source>
        <translation>Au &amp;démarrage</translation>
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
        <translation>Rappel rapide de Vantor</translation>
    </message>
    <message>
        <source>Reminder message</source>
        <translation>Message du rappel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Snooze...z..z..z.. </source>
        <translation> Répéter...z..z..z.. </translation>
    </message>
    <message>
        <source>Snooze hours</source>
        <translation>Répétition : heures</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Snooze minutes</source>
        <translation>Répétition : minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>SNOOZE</source>
        <translation>RÉPÉTER</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Jouer le son WAV</translation>
    </message>
    <message>
        <source>Please specify SNOOZE interval</source>
        <translation>Veuillez indiquer le délai de répétition.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Rappel rapide de Vantor – Alerte</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>frmAlarmCustom</name>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Rappel rapide de Vantor</translation>
    </message>
    <message>
        <source>Message to be displayed:</source>
        <translation>Message à afficher :</translation>
    </message>
    <message>
        <source>Hey, time&apos;s up!</source>
        <translation>Hé, c&apos;est l&apos;heure !</translation>
    </message>
    <message>
        <source>Message to be displayed</source>
        <translation>Message à afficher</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reminder hours</source>
        <translation>Rappel : heures</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Reminder minutes</source>
        <translation>Rappel : minutes</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Play WAV sound</source>
        <translation>Jouer le son WAV</translation>
    </message>
    <message>
        <source>Please specify reminder interval</source>
        <translation>Veuillez indiquer le délai du rappel.</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder Alert</source>
        <translation>Rappel rapide de Vantor – Alerte</translation>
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
        <translation>Horloge Vantor</translation>
    </message>
    <message>
        <source>Quick Reminder armed</source>
        <translation>Rappel rapide programmé</translation>
    </message>
    <message>
        <source>Quick &amp;Reminder</source>
        <translation>&amp;Rappel rapide</translation>
    </message>
    <message>
        <source>&amp;5 minutes...</source>
        <translation>&amp;5 minutes...</translation>
    </message>
    <message>
        <source>1&amp;0 minutes...</source>
        <translation>1&amp;0 minutes...</translation>
    </message>
    <message>
        <source>&amp;15 minutes...</source>
        <translation>&amp;15 minutes...</translation>
    </message>
    <message>
        <source>&amp;30 minutes...</source>
        <translation>&amp;30 minutes...</translation>
    </message>
    <message>
        <source>1 &amp;hour...</source>
        <translation>1 &amp;heure...</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Personnali&amp;sé...</translation>
    </message>
    <message>
        <source>Canc&amp;el Reminder</source>
        <translation>A&amp;nnuler le rappel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Save position now</source>
        <translation>&amp;Enregistrer la position maintenant</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cancel Reminder. Are you sure?</source>
        <translation>Annuler le rappel. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Vantor Quick Reminder</source>
        <translation>Rappel rapide de Vantor</translation>
    </message>
    <message>
        <source>You still have Quick Reminder on.
Do you really want to quit?</source>
        <translation>Le rappel rapide est encore programmé.
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Vantor could not store its position in
%1

Make sure that this file can be written.</source>
        <translation>Vantor n&apos;a pas pu enregistrer sa position dans
%1

Vérifiez que ce fichier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Vantor could not remove the reminder from
%1

Make sure that this file can be written.</source>
        <translation>Vantor n&apos;a pas pu retirer le rappel de
%1

Vérifiez que ce fichier est accessible en écriture.</translation>
    </message>
    <message>
        <source>Vantor could not keep the reminder in
%1

It comes due while Vantor runs, but is lost if Vantor ends before. Make sure that this file can be written.</source>
        <translation>Vantor n&apos;a pas pu conserver le rappel dans
%1

Il sonnera tant que Vantor fonctionne, mais sera perdu si Vantor se termine avant. Vérifiez que ce fichier est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Vantor Options</source>
        <translation>Options de Vantor</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>&amp;Quick Reminder</source>
        <translation>&amp;Rappel rapide</translation>
    </message>
    <message>
        <source>Co&amp;lors</source>
        <translation>Coul&amp;eurs</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>Use &amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Use program default for all settings</source>
        <translation>Utiliser les valeurs par défaut du programme pour tous les réglages</translation>
    </message>
    <message>
        <source>C&amp;hange background color according to time</source>
        <translation>&amp;Changer la couleur du fond selon l&apos;heure</translation>
    </message>
    <message>
        <source>Morning is</source>
        <translation>Matin :</translation>
    </message>
    <message>
        <source>Midday is</source>
        <translation>Midi :</translation>
    </message>
    <message>
        <source>Afternoon is</source>
        <translation>Après-midi :</translation>
    </message>
    <message>
        <source>Night is</source>
        <translation>Nuit :</translation>
    </message>
    <message>
        <source>o&apos;clock (24-hour)</source>
        <translation>heures (24&#xa0;h)</translation>
    </message>
    <message>
        <source>&amp;Make Vantor always on top</source>
        <translation>&amp;Maintenir Vantor toujours au premier plan</translation>
    </message>
    <message>
        <source>Thin borders</source>
        <translation>Bordures fines</translation>
    </message>
    <message>
        <source>Show &amp;time</source>
        <translation>A&amp;fficher l&apos;heure</translation>
    </message>
    <message>
        <source>Use &amp;24-hour format</source>
        <translation>Format &amp;24 heures</translation>
    </message>
    <message>
        <source>Show &amp;seconds</source>
        <translation>Afficher les &amp;secondes</translation>
    </message>
    <message>
        <source>Play &amp;WAV sound</source>
        <translation>Jouer un son &amp;WAV</translation>
    </message>
    <message>
        <source>WAV sound</source>
        <translation>Son WAV</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Swap colors</source>
        <translation>Intervertir les couleurs</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Day time</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Day time text color</source>
        <translation>Couleur du texte le jour</translation>
    </message>
    <message>
        <source>Night time</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Night time text color</source>
        <translation>Couleur du texte la nuit</translation>
    </message>
    <message>
        <source>Reminder Dot</source>
        <translation>Point de rappel</translation>
    </message>
    <message>
        <source>Reminder dot color</source>
        <translation>Couleur du point de rappel</translation>
    </message>
    <message>
        <source>Please fill in the time boxes in the General tab</source>
        <translation>Veuillez remplir les champs d&apos;heure de l&apos;onglet Général.</translation>
    </message>
    <message>
        <source>Vantor</source>
        <translation>Vantor</translation>
    </message>
    <message>
        <source>Please specify WAV sound to use</source>
        <translation>Veuillez indiquer le son WAV à utiliser.</translation>
    </message>
    <message>
        <source>Vantor Options Alert</source>
        <translation>Options de Vantor – Alerte</translation>
    </message>
    <message>
        <source>Vantor can&apos;t find one or more of its OCX files.</source>
        <translation>Vantor ne trouve pas un ou plusieurs de ses fichiers OCX.</translation>
    </message>
    <message>
        <source>Please see Vantor Homepage (in About box) for more information.</source>
        <translation>Pour en savoir plus, consultez le site web de Vantor (fenêtre À propos).</translation>
    </message>
    <message>
        <source>Vantor is missing its component(s)</source>
        <translation>Il manque des composants à Vantor</translation>
    </message>
    <message>
        <source>Unexpected error number: </source>
        <translation>Numéro d&apos;erreur inattendu : </translation>
    </message>
    <message>
        <source>Please report it and explain what you have done that might caused the error.</source>
        <translation>Veuillez la signaler et expliquer ce que vous avez fait qui a pu provoquer l&apos;erreur.</translation>
    </message>
    <message>
        <source>Vantor fatal error</source>
        <translation>Erreur fatale de Vantor</translation>
    </message>
    <message>
        <source>Vantor could not store its options in
%1

They are in effect until Vantor ends. Make sure that this file can be written, then press OK again.</source>
        <translation>Vantor n&apos;a pas pu enregistrer ses options dans
%1

Elles restent en vigueur jusqu&apos;à la fermeture de Vantor. Vérifiez que ce fichier est accessible en écriture, puis appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Select WAV sound for Vantor Quick Reminder</source>
        <translation>Choisir le son WAV du rappel rapide de Vantor</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)</source>
        <translation>Fichiers WAV (*.wav)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>vantor: a clock is already running in this session, but it does not answer</source>
        <translation>vantor: une horloge tourne déjà dans cette session, mais elle ne répond pas</translation>
    </message>
</context>
</TS>
