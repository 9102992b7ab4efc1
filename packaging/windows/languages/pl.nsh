; The installer's own texts in Polish; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Polish"
LangString SectionRun ${LANG_POLISH} "Uruchamiaj Vantor po zalogowaniu"
LangString SectionRemoveSettings ${LANG_POLISH} "Usuń moje ustawienia Vantor"
LangString ShortcutComment ${LANG_POLISH} "Zegar na pulpit Vantor"
LangString InUseInstall ${LANG_POLISH} "Vantor nadal działa, więc jego plików nie można zastąpić.$\r$\n$\r$\nZakończ Vantor (kliknij zegar prawym przyciskiem, potem „Zakończ”) i wybierz „Ponów próbę”. „Anuluj” pozostawia zainstalowany Vantor bez zmian."
LangString InUseUninstall ${LANG_POLISH} "Vantor nadal działa, więc nie można go usunąć.$\r$\n$\r$\nZakończ Vantor (kliknij zegar prawym przyciskiem, potem „Zakończ”) i wybierz „Ponów próbę”. „Anuluj” pozostawia Vantor zainstalowany bez zmian."
LangString FilesLeft ${LANG_POLISH} "Nie udało się usunąć niektórych plików Vantor, więc Vantor pozostaje w „Aplikacje i funkcje”. Zamknij programy, które mogą ich używać, i odinstaluj Vantor ponownie."
