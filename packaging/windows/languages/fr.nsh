; The installer's own texts in French; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "French"
LangString SectionRun ${LANG_FRENCH} "Démarrer Vantor à l'ouverture de session"
LangString SectionRemoveSettings ${LANG_FRENCH} "Supprimer mes réglages de Vantor"
LangString ShortcutComment ${LANG_FRENCH} "Horloge de bureau Vantor"
LangString InUseInstall ${LANG_FRENCH} "Vantor est encore en cours d'exécution : ses fichiers ne peuvent pas être remplacés.$\r$\n$\r$\nQuittez Vantor (clic droit sur l'horloge, puis « Quitter ») et choisissez « Recommencer ». « Annuler » laisse Vantor installé tel quel."
LangString InUseUninstall ${LANG_FRENCH} "Vantor est encore en cours d'exécution : il ne peut pas être supprimé.$\r$\n$\r$\nQuittez Vantor (clic droit sur l'horloge, puis « Quitter ») et choisissez « Recommencer ». « Annuler » laisse Vantor installé tel quel."
LangString FilesLeft ${LANG_FRENCH} "Certains fichiers de Vantor n'ont pas pu être supprimés : Vantor reste donc dans « Applications et fonctionnalités ». Fermez les programmes qui pourraient les utiliser et désinstallez de nouveau Vantor."
