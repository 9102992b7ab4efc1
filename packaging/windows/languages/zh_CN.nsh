; The installer's own texts in SimpChinese; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "SimpChinese"
LangString SectionRun ${LANG_SIMPCHINESE} "登录时启动 Vantor"
LangString SectionRemoveSettings ${LANG_SIMPCHINESE} "删除我的 Vantor 设置"
LangString ShortcutComment ${LANG_SIMPCHINESE} "Vantor 桌面时钟"
LangString InUseInstall ${LANG_SIMPCHINESE} "Vantor 仍在运行，因此无法替换它的文件。$\r$\n$\r$\n请退出 Vantor（右键单击时钟，然后选择“退出”），再选择“重试”。选择“取消”则已安装的 Vantor 保持原样。"
LangString InUseUninstall ${LANG_SIMPCHINESE} "Vantor 仍在运行，因此无法删除它。$\r$\n$\r$\n请退出 Vantor（右键单击时钟，然后选择“退出”），再选择“重试”。选择“取消”则 Vantor 保持安装，原样不变。"
LangString FilesLeft ${LANG_SIMPCHINESE} "Vantor 的部分文件无法删除，因此 Vantor 仍保留在“应用和功能”中。请关闭可能正在使用这些文件的程序，然后再次卸载 Vantor。"
