; The Windows installer of evalhist, made by scripts/windows/build, which defines VERSION (and
; NUMERIC, its four numbers for Windows' version fields), FILES
; and REMOVAL (the lists of the program folder's files), OUTFILE, SIZE (in KiB) and ICON.
; Per machine, into Program Files; silent with /S. The uninstaller removes the program's own files
; only: the laboratory's folder (%PROGRAMDATA%\evalhist) and each account's settings and key
; (%APPDATA%\evalhist) stay.
Target amd64-unicode
SetCompressor /SOLID lzma
; No file's time in the installer: the same commit gives the same bytes.
SetDateSave off
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "x64.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\evalhist"
!define TYPE "evalhist.metodo"

Name "evalhist"
Caption "evalhist ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\evalhist"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText "evalhist ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${NUMERIC}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "evalhist"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de evalhist"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "evalhist"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "evalhist necesita Windows de 64 bits." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "evalhist"
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\desinstalar.exe"

    CreateShortcut "$SMPROGRAMS\evalhist.lnk" "$INSTDIR\evalhist.exe" "" "$INSTDIR\evalhist.exe" 0 \
        SW_SHOWNORMAL "" "Evaluación histórica de métodos analíticos por cartas de control"

    ; The method files open in evalhist, with its icon.
    WriteRegStr HKLM "Software\Classes\.w10" "" "${TYPE}"
    WriteRegStr HKLM "Software\Classes\.w10" "Content Type" "application/x-evalhist-w10"
    WriteRegStr HKLM "Software\Classes\${TYPE}" "" "Método de evalhist"
    WriteRegStr HKLM "Software\Classes\${TYPE}\DefaultIcon" "" "$INSTDIR\evalhist.exe,0"
    WriteRegStr HKLM "Software\Classes\${TYPE}\shell\open\command" "" \
        '"$INSTDIR\evalhist.exe" "%1"'
    WriteRegStr HKLM "Software\Classes\Applications\evalhist.exe\SupportedTypes" ".w10" ""

    ; Its entry in "Aplicaciones" (Settings) and "Programas y características".
    WriteRegStr HKLM "${KEY}" "DisplayName" "evalhist"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\evalhist.exe,0"
    WriteRegStr HKLM "${KEY}" "Publisher" "evalhist"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\desinstalar.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\desinstalar.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE}
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
    ; The shell shows the new file type at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${REMOVAL}"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\evalhist.lnk"
    ; The file type only while it is still this installation's.
    ReadRegStr $0 HKLM "Software\Classes\.w10" ""
    StrCmp $0 "${TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.w10"
    DeleteRegKey HKLM "Software\Classes\${TYPE}"
    DeleteRegKey HKLM "Software\Classes\Applications\evalhist.exe"
    DeleteRegKey HKLM "${KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
