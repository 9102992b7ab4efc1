; The installer's own texts in Spanish; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Spanish"
LangString SectionRun ${LANG_SPANISH} "Iniciar Vantor al iniciar sesión"
LangString SectionRemoveSettings ${LANG_SPANISH} "Eliminar mi configuración de Vantor"
LangString ShortcutComment ${LANG_SPANISH} "Reloj de escritorio Vantor"
LangString InUseInstall ${LANG_SPANISH} "Vantor sigue en ejecución, por lo que sus archivos no se pueden reemplazar.$\r$\n$\r$\nCierre Vantor (clic derecho en el reloj y luego «Salir») y elija «Reintentar». «Cancelar» deja Vantor instalado tal como estaba."
LangString InUseUninstall ${LANG_SPANISH} "Vantor sigue en ejecución, por lo que no se puede eliminar.$\r$\n$\r$\nCierre Vantor (clic derecho en el reloj y luego «Salir») y elija «Reintentar». «Cancelar» deja Vantor instalado tal como estaba."
LangString FilesLeft ${LANG_SPANISH} "Algunos archivos de Vantor no se pudieron eliminar, por lo que Vantor sigue en «Aplicaciones y características». Cierre los programas que puedan estar usándolos y vuelva a desinstalar Vantor."
