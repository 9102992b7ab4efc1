; The installer's own texts in Dutch; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Dutch"
LangString SectionRun ${LANG_DUTCH} "Vantor starten bij aanmelden"
LangString SectionRemoveSettings ${LANG_DUTCH} "Mijn Vantor-instellingen verwijderen"
LangString ShortcutComment ${LANG_DUTCH} "Vantor-bureaubladklok"
LangString InUseInstall ${LANG_DUTCH} "Vantor is nog actief, daarom kunnen de bestanden niet worden vervangen.$\r$\n$\r$\nSluit Vantor af (rechtsklik op de klok, dan 'Afsluiten') en kies 'Opnieuw'. 'Annuleren' laat de geïnstalleerde Vantor zoals hij was."
LangString InUseUninstall ${LANG_DUTCH} "Vantor is nog actief en kan daarom niet worden verwijderd.$\r$\n$\r$\nSluit Vantor af (rechtsklik op de klok, dan 'Afsluiten') en kies 'Opnieuw'. 'Annuleren' laat Vantor geïnstalleerd zoals hij was."
LangString FilesLeft ${LANG_DUTCH} "Sommige bestanden van Vantor konden niet worden verwijderd, daarom blijft Vantor in 'Apps en onderdelen' staan. Sluit de programma's die ze kunnen gebruiken en verwijder Vantor opnieuw."
