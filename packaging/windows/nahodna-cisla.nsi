; The Windows installer, made by scripts/package-windows-installer.sh with
; NSIS. It installs for all users into Program Files: the 64-bit program on
; 64-bit Windows, the 32-bit one on 32-bit Windows, each with the four text
; files beside it, where the program reads them from its working folder, and
; the licence. A Start menu shortcut starts it in that folder. The uninstaller
; is registered where Windows lists installed programs. /S installs or
; uninstalls silently, /D=FOLDER (last on the command line) chooses the folder.
;
; Defined by the command line: VERSION, STAGE (the folder holding 64-bit\,
; 32-bit\ and LICENSE.txt, as in the zip) and OUTFILE.
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh
!include x64.nsh

!define NAME "Náhodná čísla"
!define PROGRAM "nahodna-cisla.exe"
; The folder's name has no accents: a shortcut keeps its target also in the
; system's ANSI code page, which may lack the "č", and wine reads only that.
!define FOLDER "Nahodna cisla"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NahodnaCisla"

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MUI_ABORTWARNING
; The program's own icon for the installer and the uninstaller.
!define MUI_ICON "${__FILEDIR__}\..\..\app\icons\nahodna-cisla.ico"
!define MUI_UNICON "${MUI_ICON}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows in any language but these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

; The 64-bit program goes into the 64-bit Program Files and registers in the
; 64-bit view of the registry, where 64-bit Windows lists it.
!macro UseSystemViews
  SetShellVarContext all
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
!macroend

Function .onInit
  !insertmacro UseSystemViews
  ; $INSTDIR is empty here unless /D gave it.
  ${If} $INSTDIR == ""
    ${If} ${RunningX64}
      StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
    ${Else}
      StrCpy $INSTDIR "$PROGRAMFILES32\${FOLDER}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro UseSystemViews
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  ${If} ${RunningX64}
    File "${STAGE}\64-bit\${PROGRAM}"
  ${Else}
    File "${STAGE}\32-bit\${PROGRAM}"
  ${EndIf}
  File "${STAGE}\64-bit\t10_uvod.txt"
  File "${STAGE}\64-bit\t10_Butt1.txt"
  File "${STAGE}\64-bit\t10_Img1.txt"
  File "${STAGE}\64-bit\t10_Img1_dole.txt"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts in the output path set last: the program's folder.
  CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "the Náhodná čísla authors"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\${PROGRAM}"
  Delete "$INSTDIR\t10_uvod.txt"
  Delete "$INSTDIR\t10_Butt1.txt"
  Delete "$INSTDIR\t10_Img1.txt"
  Delete "$INSTDIR\t10_Img1_dole.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
