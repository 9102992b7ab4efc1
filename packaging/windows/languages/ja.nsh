; The installer's own texts in Japanese; NSIS's language file gives the rest.
!insertmacro MUI_LANGUAGE "Japanese"
LangString SectionRun ${LANG_JAPANESE} "サインイン時に Vantor を起動する"
LangString SectionRemoveSettings ${LANG_JAPANESE} "Vantor の設定を削除する"
LangString ShortcutComment ${LANG_JAPANESE} "Vantor デスクトップ時計"
LangString InUseInstall ${LANG_JAPANESE} "Vantor がまだ実行中のため、ファイルを置き換えられません。$\r$\n$\r$\nVantor を終了してから (時計を右クリックして「終了」)、「再試行」を選んでください。「キャンセル」を選ぶと、インストール済みの Vantor はそのまま残ります。"
LangString InUseUninstall ${LANG_JAPANESE} "Vantor がまだ実行中のため、削除できません。$\r$\n$\r$\nVantor を終了してから (時計を右クリックして「終了」)、「再試行」を選んでください。「キャンセル」を選ぶと、Vantor はインストールされたまま残ります。"
LangString FilesLeft ${LANG_JAPANESE} "Vantor の一部のファイルを削除できなかったため、Vantor は「アプリと機能」に残っています。それらを使っている可能性のあるプログラムを閉じてから、もう一度 Vantor をアンインストールしてください。"
