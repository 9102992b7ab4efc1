; The installer's own texts in German; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "German"
LangString SectionRun ${LANG_GERMAN} "Vantor bei der Anmeldung starten"
LangString SectionRemoveSettings ${LANG_GERMAN} "Meine Vantor-Einstellungen entfernen"
LangString ShortcutComment ${LANG_GERMAN} "Vantor-Desktopuhr"
LangString InUseInstall ${LANG_GERMAN} "Vantor läuft noch, daher können seine Dateien nicht ersetzt werden.$\r$\n$\r$\nBeenden Sie Vantor (Rechtsklick auf die Uhr, dann „Beenden“) und wählen Sie „Wiederholen“. „Abbrechen“ lässt das installierte Vantor, wie es war."
LangString InUseUninstall ${LANG_GERMAN} "Vantor läuft noch und kann daher nicht entfernt werden.$\r$\n$\r$\nBeenden Sie Vantor (Rechtsklick auf die Uhr, dann „Beenden“) und wählen Sie „Wiederholen“. „Abbrechen“ lässt Vantor installiert, wie es war."
LangString FilesLeft ${LANG_GERMAN} "Einige Dateien von Vantor konnten nicht entfernt werden, daher bleibt Vantor unter „Apps & Features“ eingetragen. Schließen Sie die Programme, die sie verwenden könnten, und deinstallieren Sie Vantor erneut."
