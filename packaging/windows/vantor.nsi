; The Windows installer: a per-user install that needs no administrator, into the user's own
; programs folder, with a Start menu shortcut, an entry in Apps & features, and the choice of
; starting the clock at sign-in. /S installs and uninstalls without a word.
;
; The clock usually runs (it starts at sign-in), and Windows lets no one replace or remove the
; files of a running program. So both the installer and the uninstaller first ask the running
; clock to end (vantor.exe --quit: it keeps its position and an armed reminder, as at the end of
; the session) and then check that nothing holds any of the files, before they touch one. If
; something still does, the user is told so and may retry or cancel; a silent run ends with exit
; code 2. Either way the install stays as it was. After an upgrade the clock runs again if it did.
;
; cmake/windows-installer.cmake runs makensis on this with the defines VERSION, OUTFILE, ICON,
; WIZARD, PUBLISHER, INSTALLED_KB, LICENCE_FILE and the generated lists INSTALL_FILES,
; UNINSTALL_FILES, CHECK_FILES (the package's files) and LANGUAGE_FILES.

; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
; vantor.exe --quit: the clock has ended.
!define QUIT_ENDED 0
!define QUIT_WAIT_MS 15000

Name "Vantor"
OutFile "${OUTFILE}"
; Everything goes where the user may write: no elevation prompt, nothing for other users.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Vantor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vantor ${VERSION}"
; A file that cannot be written stops the install (Retry or Cancel); never skipped in silence.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Vantor"
VIAddVersionKey /LANG=1033 "FileDescription" "Vantor desktop clock setup"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 the Vantor developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantor.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE_FILE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_UNPAGE_FINISH

; English first: a Windows in a language the program does not speak gets English. Otherwise the
; language is the one Windows shows its own texts in, as the program chooses its own.
!include "${__FILEDIR__}\languages\en.nsh"
!include "${LANGUAGE_FILES}"

; 1 once this run has ended a running clock: it is started again at the end, or on a cancel.
Var ClockEnded
; 1 when some file of the package is held by a program (or, after the uninstaller's deletes,
; is still there).
Var InUse
; "left" to ask only whether the files are still there.
Var CheckMode

; VANTOR_CHECK_FILE NAME: sets InUse when the installed file NAME exists and cannot be opened for
; writing, which is what Windows refuses for the files of a running program.
!macro VANTOR_CHECK_FILE name
    ${If} ${FileExists} "$INSTDIR\${name}"
    ${AndIf} $CheckMode == "left"
        StrCpy $InUse 1
    ${ElseIf} ${FileExists} "$INSTDIR\${name}"
        ClearErrors
        FileOpen $1 "$INSTDIR\${name}" a
        ${If} ${Errors}
            StrCpy $InUse 1
        ${Else}
            FileClose $1
        ${EndIf}
    ${EndIf}
!macroend

!macro VANTOR_FUNCTIONS un
; Asks the clock that runs in this session to end, and waits until it has. The asking program
; gives up after 10 s itself; the installer waits no longer than QUIT_WAIT_MS for it, so that a
; clock that hangs (or an old one that does not know --quit) never hangs the installer as well.
Function ${un}QuitClock
    ${IfNot} ${FileExists} "$INSTDIR\vantor.exe"
        Return
    ${EndIf}
    StrCpy $5 '"$INSTDIR\vantor.exe" --quit'
    System::Call '*(i 104, &i100) p .r6' ; STARTUPINFOW, its size first, the rest zero
    System::Call '*(&i24) p .r7' ; PROCESS_INFORMATION
    ; CREATE_NO_WINDOW: the asking program shows nothing.
    System::Call 'kernel32::CreateProcessW(p 0, w r5, p 0, p 0, i 0, i 0x08000000, p 0, p 0, p r6, p r7) i .r0'
    ${If} $0 <> 0
        System::Call '*$7(p .r8, p .r9)'
        System::Call 'kernel32::WaitForSingleObject(p r8, i ${QUIT_WAIT_MS}) i .r0'
        ${If} $0 == 0
            System::Call 'kernel32::GetExitCodeProcess(p r8, *i .r0)'
            ${If} $0 == ${QUIT_ENDED}
                StrCpy $ClockEnded 1
            ${EndIf}
        ${Else}
            System::Call 'kernel32::TerminateProcess(p r8, i 1)'
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r8)'
        System::Call 'kernel32::CloseHandle(p r9)'
    ${EndIf}
    System::Free $6
    System::Free $7
FunctionEnd

Function ${un}CheckFiles
    StrCpy $InUse 0
    !include "${CHECK_FILES}"
FunctionEnd

; A program that has just ended can hold its files a moment longer (Wine's server, a virus
; scanner): they are looked at again for up to 3 s before they count as held.
Function ${un}CheckFilesAWhile
    Call ${un}CheckFiles
    StrCpy $3 0
    ${While} $InUse == 1
        ${If} $3 >= 12
            ${ExitWhile}
        ${EndIf}
        Sleep 250
        IntOp $3 $3 + 1
        Call ${un}CheckFiles
    ${EndWhile}
FunctionEnd

; Ends the clock and makes sure no file is held, asking the user to retry while one is. A cancel
; (or a silent run, which cannot ask) starts again the clock it ended and aborts with exit code 2.
Function ${un}FreeFiles
    Exch $2 ; the message that says what is kept on Cancel
    Call ${un}QuitClock
    Call ${un}CheckFilesAWhile
    ${While} $InUse == 1
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION $2 /SD IDCANCEL IDRETRY retry
        DetailPrint $2
        Call ${un}RestartClock
        SetErrorLevel 2
        Pop $2
        Abort
    retry:
        Call ${un}QuitClock
        Call ${un}CheckFilesAWhile
    ${EndWhile}
    Pop $2
FunctionEnd

Function ${un}RestartClock
    ${If} $ClockEnded == 1
    ${AndIf} ${FileExists} "$INSTDIR\vantor.exe"
        Exec '"$INSTDIR\vantor.exe"'
        StrCpy $ClockEnded 0
    ${EndIf}
FunctionEnd
!macroend
!insertmacro VANTOR_FUNCTIONS ""
!insertmacro VANTOR_FUNCTIONS "un."

Function .onInit
    SetShellVarContext current
    StrCpy $ClockEnded 0
FunctionEnd

Function un.onInit
    SetShellVarContext current
    StrCpy $ClockEnded 0
FunctionEnd

Function un.FilesLeft
    StrCpy $CheckMode "left"
    Call un.CheckFiles
    StrCpy $CheckMode ""
FunctionEnd

; The clock that this run started again needs no second start from the Finish page.
Function FinishShow
    ${If} $ClockEnded == 2
        SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
        ShowWindow $mui.FinishPage.Run ${SW_HIDE}
    ${EndIf}
FunctionEnd

Section "Vantor" SectionProgram
    SectionIn RO
    Push "$(InUseInstall)"
    Call FreeFiles

    SetOutPath "$INSTDIR"
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vantor.lnk" "$INSTDIR\vantor.exe" "" "$INSTDIR\vantor.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutComment)"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vantor"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vantor.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize ${SectionProgram} $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

    ; Installed again without the next choice, the clock no longer starts at sign-in.
    DeleteRegValue HKCU "${RUN_KEY}" "Vantor"
SectionEnd

Section "$(SectionRun)" SectionRun
    WriteRegStr HKCU "${RUN_KEY}" "Vantor" '"$INSTDIR\vantor.exe"'
SectionEnd

Section "-Start the clock again"
    ${If} $ClockEnded == 1
        Exec '"$INSTDIR\vantor.exe"'
        StrCpy $ClockEnded 2
    ${EndIf}
SectionEnd

Section "un.Vantor" SectionUninstallProgram
    SectionIn RO
    ; The files stay where they are until this section deletes them: the page's size is theirs.
    AddSize ${INSTALLED_KB}
    Push "$(InUseUninstall)"
    Call un.FreeFiles

    ; Only what was installed: anything else the user put in the folder stays, and so does it.
    !include "${UNINSTALL_FILES}"
    ; A file that still could not go (another program may hold it without keeping it from being
    ; written) keeps Vantor in Apps & features, with its uninstaller, to be removed again later:
    ; never a success with files left behind.
    Call un.FilesLeft
    ${If} $InUse == 1
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(FilesLeft)" /SD IDOK
        DetailPrint "$(FilesLeft)"
        SetErrorLevel 2
        Abort
    ${EndIf}
    DeleteRegValue HKCU "${RUN_KEY}" "Vantor"
    Delete "$SMPROGRAMS\Vantor.lnk"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Off unless ticked: the clock's options and position stay for a later install.
Section /o "un.$(SectionRemoveSettings)" SectionUninstallSettings
    DeleteRegKey HKCU "Software\Vantor"
SectionEnd
