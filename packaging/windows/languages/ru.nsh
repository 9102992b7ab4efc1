; The installer's own texts in Russian; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Russian"
LangString SectionRun ${LANG_RUSSIAN} "Запускать Vantor при входе в систему"
LangString SectionRemoveSettings ${LANG_RUSSIAN} "Удалить мои настройки Vantor"
LangString ShortcutComment ${LANG_RUSSIAN} "Настольные часы Vantor"
LangString InUseInstall ${LANG_RUSSIAN} "Vantor всё ещё работает, поэтому его файлы нельзя заменить.$\r$\n$\r$\nЗавершите Vantor (щёлкните часы правой кнопкой, затем «Выход») и нажмите «Повтор». «Отмена» оставит установленный Vantor без изменений."
LangString InUseUninstall ${LANG_RUSSIAN} "Vantor всё ещё работает, поэтому его нельзя удалить.$\r$\n$\r$\nЗавершите Vantor (щёлкните часы правой кнопкой, затем «Выход») и нажмите «Повтор». «Отмена» оставит Vantor установленным без изменений."
LangString FilesLeft ${LANG_RUSSIAN} "Некоторые файлы Vantor не удалось удалить, поэтому Vantor остаётся в списке «Приложения и возможности». Закройте программы, которые могут их использовать, и удалите Vantor ещё раз."
