; The Windows installer: a per-user install that needs no administrator, into the user's own
; programs folder, with a Start menu shortcut, an entry in Apps & features, and the choice of
; starting the clock at sign-in. /S installs and uninstalls without a word.
;
; cmake/windows-installer.cmake runs makensis on this with the defines VERSION, OUTFILE, ICON,
; PUBLISHER, INSTALL_FILES and UNINSTALL_FILES (the package's files, listed from its folder).

; A 64-bit installer for a 64-bit program (and Wine without its 32-bit half runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vantor"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"

Name "Vantor"
OutFile "${OUTFILE}"
; Everything goes where the user may write: no elevation prompt, nothing for other users.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Vantor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vantor ${VERSION}"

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
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\vantor.exe"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    SetShellVarContext current
FunctionEnd

Function un.onInit
    SetShellVarContext current
FunctionEnd

Section "Vantor" SectionProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Vantor.lnk" "$INSTDIR\vantor.exe" "" "$INSTDIR\vantor.exe" 0 \
        SW_SHOWNORMAL "" "Vantor desktop clock"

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

Section "Start Vantor when I sign in" SectionRun
    WriteRegStr HKCU "${RUN_KEY}" "Vantor" '"$INSTDIR\vantor.exe"'
SectionEnd

Section "un.Vantor" SectionUninstallProgram
    SectionIn RO
    DeleteRegValue HKCU "${RUN_KEY}" "Vantor"
    Delete "$SMPROGRAMS\Vantor.lnk"
    ; Only what was installed: anything else the user put in the folder stays, and so does it.
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Off unless ticked: the clock's options and position stay for a later install.
Section /o "un.Remove my Vantor settings" SectionUninstallSettings
    DeleteRegKey HKCU "Software\Vantor"
SectionEnd
