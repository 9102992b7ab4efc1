; The installer's own texts in PortugueseBR; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "PortugueseBR"
LangString SectionRun ${LANG_PORTUGUESEBR} "Iniciar o Vantor ao entrar"
LangString SectionRemoveSettings ${LANG_PORTUGUESEBR} "Remover minhas configurações do Vantor"
LangString ShortcutComment ${LANG_PORTUGUESEBR} "Relógio de mesa Vantor"
LangString InUseInstall ${LANG_PORTUGUESEBR} "O Vantor ainda está em execução, por isso seus arquivos não podem ser substituídos.$\r$\n$\r$\nFeche o Vantor (clique com o botão direito no relógio e depois em “Sair”) e escolha “Repetir”. “Cancelar” deixa o Vantor instalado como estava."
LangString InUseUninstall ${LANG_PORTUGUESEBR} "O Vantor ainda está em execução, por isso não pode ser removido.$\r$\n$\r$\nFeche o Vantor (clique com o botão direito no relógio e depois em “Sair”) e escolha “Repetir”. “Cancelar” deixa o Vantor instalado como estava."
LangString FilesLeft ${LANG_PORTUGUESEBR} "Alguns arquivos do Vantor não puderam ser removidos, por isso o Vantor continua em “Aplicativos e recursos”. Feche os programas que possam estar usando-os e desinstale o Vantor novamente."
