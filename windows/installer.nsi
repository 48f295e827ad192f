; The Windows installer, in Russian: the program's folder under Program Files,
; a Start-menu shortcut, job files (.kladomer) opened by the program from the
; Explorer, an uninstaller and its entry among the installed programs. windows/ship.sh passes VERSION, SOURCE (the installed folder),
; INSTALLED_FILES (the uninstaller's list of them) and OUTFILE.
Unicode true
; A 64-bit installer for a 64-bit program: no 32-bit layer needed to run it.
Target amd64-unicode
!include "MUI2.nsh"

!define NAME "Кладомер"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kladomer"
; Job files: the extension names the file type, which has its name, icon and
; the command that opens it.
!define FILE_TYPE "Kladomer.Job"
!define CLASSES "Software\Classes"
; Tells the Explorer that file types changed (SHCNE_ASSOCCHANGED).
!macro AssociationsChanged
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы ${NAME}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© команда «Кладомер»"

!define MUI_ICON "${SOURCE}/kladomer.ico"
!define MUI_UNICON "${SOURCE}/kladomer.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\kladomer.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Section "${NAME}"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\kladomer.exe" "" "$INSTDIR\kladomer.ico"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kladomer.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    WriteRegStr HKLM "${CLASSES}\.kladomer" "" "${FILE_TYPE}"
    WriteRegStr HKLM "${CLASSES}\${FILE_TYPE}" "" "Смета ${NAME}"
    WriteRegStr HKLM "${CLASSES}\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\kladomer.ico"
    WriteRegStr HKLM "${CLASSES}\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\kladomer.exe" "%1"'
    !insertmacro AssociationsChanged
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !include "${INSTALLED_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; The extension goes only while it is still ours; the user's own files,
    ; the kept job and the remembered prices, stay where they are.
    ReadRegStr $0 HKLM "${CLASSES}\.kladomer" ""
    StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "${CLASSES}\.kladomer"
    DeleteRegKey HKLM "${CLASSES}\${FILE_TYPE}"
    !insertmacro AssociationsChanged
SectionEnd
