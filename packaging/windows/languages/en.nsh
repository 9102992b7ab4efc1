; The installer's own texts in English; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "English"
LangString SectionRun ${LANG_ENGLISH} "Start Vantor when I sign in"
LangString SectionRemoveSettings ${LANG_ENGLISH} "Remove my Vantor settings"
LangString ShortcutComment ${LANG_ENGLISH} "Vantor desktop clock"
LangString InUseInstall ${LANG_ENGLISH} "Vantor is still running, so its files cannot be replaced.$\r$\n$\r$\nEnd Vantor (right-click the clock, then Exit) and choose Retry. Cancel leaves the installed Vantor as it was."
LangString InUseUninstall ${LANG_ENGLISH} "Vantor is still running, so it cannot be removed.$\r$\n$\r$\nEnd Vantor (right-click the clock, then Exit) and choose Retry. Cancel leaves Vantor installed as it was."
LangString FilesLeft ${LANG_ENGLISH} "Some of Vantor's files could not be removed, so Vantor stays in Apps & features. Close the programs that may be using them and uninstall Vantor again."
