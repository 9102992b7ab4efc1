; The installer's own texts in Ukrainian; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Ukrainian"
LangString SectionRun ${LANG_UKRAINIAN} "Запускати Vantor під час входу в систему"
LangString SectionRemoveSettings ${LANG_UKRAINIAN} "Вилучити мої налаштування Vantor"
LangString ShortcutComment ${LANG_UKRAINIAN} "Настільний годинник Vantor"
LangString InUseInstall ${LANG_UKRAINIAN} "Vantor досі працює, тому його файли не можна замінити.$\r$\n$\r$\nЗавершіть Vantor (клацніть годинник правою кнопкою, потім «Вихід») і натисніть «Повторити». «Скасувати» залишить установлений Vantor без змін."
LangString InUseUninstall ${LANG_UKRAINIAN} "Vantor досі працює, тому його не можна вилучити.$\r$\n$\r$\nЗавершіть Vantor (клацніть годинник правою кнопкою, потім «Вихід») і натисніть «Повторити». «Скасувати» залишить Vantor установленим без змін."
LangString FilesLeft ${LANG_UKRAINIAN} "Деякі файли Vantor не вдалося вилучити, тому Vantor залишається в списку «Програми та засоби». Закрийте програми, які можуть їх використовувати, і видаліть Vantor ще раз."
