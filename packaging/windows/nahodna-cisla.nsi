; The Windows installer, made by scripts/package-windows-installer.sh with
; NSIS. It installs for all users into Program Files: the 64-bit program on
; 64-bit Windows, the 32-bit one on 32-bit Windows, each with the four text
; files beside it, where the program reads them from its working folder, and
; the licence. A Start menu shortcut starts it in that folder. The uninstaller
; is registered where Windows lists installed programs. /S installs or
; uninstalls silently, /D=FOLDER (last on the command line) chooses the folder.
;
; Teachers edit the texts in place. The installer records a checksum of each
; text it writes, and a later run (a repair or a newer version) replaces only
; a text that still matches its record: an edited one is kept, and the
; installer's text goes beside it as NAME.new.txt. The uninstaller removes
; only the texts that match their records and leaves the edited ones. Both
; say which texts they kept, at the end, unless run silently.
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

LangString TextsKept ${LANG_ENGLISH} "These texts were changed after they were installed, and are kept as they are:"
LangString TextsKept ${LANG_CZECH} "Tyto texty byly po instalaci změněny, a proto zůstaly, jak jsou:"
LangString NewTextsBeside ${LANG_ENGLISH} "This version's texts are beside them, in the files whose names end in .new.txt."
LangString NewTextsBeside ${LANG_CZECH} "Texty této verze jsou vedle nich, v souborech, jejichž jméno končí na .new.txt."
LangString FilesLeft ${LANG_ENGLISH} "These files were changed after they were installed, and are left in $INSTDIR:"
LangString FilesLeft ${LANG_CZECH} "Tyto soubory byly po instalaci změněny, a proto zůstaly ve složce $INSTDIR:"

; The names of the texts kept, one a line, for the message at the end.
Var KeptTexts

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

; Checksum PATH: leaves on the stack the file's size and CRC-32, as
; "SIZE:CRC", or "" when it cannot be read whole. Installer and uninstaller
; each have their own copy.
!macro ChecksumFunction PREFIX
Function ${PREFIX}Checksum
  Exch $0
  Push $1
  Push $2
  Push $3
  ClearErrors
  FileOpen $1 $0 r
  StrCpy $0 ""
  ${IfNot} ${Errors}
    System::Call 'kernel32::GetFileSize(p r1, p 0) i .r2'
    ; One byte more, so that an empty file has a buffer too.
    IntOp $3 $2 + 1
    System::Alloc $3
    Pop $3
    ${If} $3 <> 0
      System::Call 'kernel32::ReadFile(p r1, p r3, i r2, *i .r0, p 0)'
      ${If} $0 == $2
        System::Call 'ntdll::RtlComputeCrc32(i 0, p r3, i r2) i .r0'
        StrCpy $0 "$2:$0"
      ${Else}
        StrCpy $0 ""
      ${EndIf}
      System::Free $3
    ${EndIf}
    FileClose $1
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro ChecksumFunction ""
!insertmacro ChecksumFunction "un."

; The record of a file the installer wrote, a value of the uninstall entry.
!define RECORD "Written "

; RecordText NAME: records the checksum of $INSTDIR\NAME, just written.
Function RecordText
  Exch $0
  Push $1
  Push "$INSTDIR\$0"
  Call Checksum
  Pop $1
  WriteRegStr HKLM "${UNINSTALL_KEY}" "${RECORD}$0" $1
  Pop $1
  Pop $0
FunctionEnd

; MatchesRecord NAME: leaves 1 on the stack when $INSTDIR\NAME is as the
; installer last wrote it into this folder, else 0.
!macro MatchesRecordFunction PREFIX
Function ${PREFIX}MatchesRecord
  Exch $0
  Push $1
  Push $2
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "${RECORD}$0"
  ${If} $1 != $INSTDIR
    StrCpy $2 ""
  ${EndIf}
  Push "$INSTDIR\$0"
  Call ${PREFIX}Checksum
  Pop $1
  ${If} $2 != ""
  ${AndIf} $1 == $2
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd
!macroend
!insertmacro MatchesRecordFunction ""
!insertmacro MatchesRecordFunction "un."

; ChooseTextTarget BASE: this version's BASE.txt is in $PLUGINSDIR. Leaves
; on the stack the name to write it under: BASE.txt where there is none, or
; where it is as the installer wrote it or already this version's text;
; BASE.new.txt beside a text that was changed after it was installed, which
; is kept. A BASE.new.txt of an earlier run that is no longer needed goes,
; unless it was changed too.
Function ChooseTextTarget
  Exch $0
  Push $1
  Push $2
  StrCpy $1 "$0.txt"
  ${If} ${FileExists} "$INSTDIR\$0.txt"
    Push "$INSTDIR\$0.txt"
    Call Checksum
    Pop $1
    Push "$PLUGINSDIR\$0.txt"
    Call Checksum
    Pop $2
    ${If} $1 == $2
    ${AndIf} $1 != ""
      StrCpy $1 "$0.txt"
    ${Else}
      Push "$0.txt"
      Call MatchesRecord
      Pop $1
      ${If} $1 == 1
        StrCpy $1 "$0.txt"
      ${Else}
        StrCpy $1 "$0.new.txt"
        StrCpy $KeptTexts "$KeptTexts$\r$\n$0.txt"
        DetailPrint "Kept: $INSTDIR\$0.txt"
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${If} $1 == "$0.txt"
    Push "$0.new.txt"
    Call MatchesRecord
    Pop $2
    ${If} $2 == 1
      Delete "$INSTDIR\$0.new.txt"
    ${EndIf}
    ${IfNot} ${FileExists} "$INSTDIR\$0.new.txt"
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "${RECORD}$0.new.txt"
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; InstallText BASE: writes this version's BASE.txt where ChooseTextTarget
; says, and records it.
!macro InstallText BASE
  SetOutPath "$PLUGINSDIR"
  File "${STAGE}\64-bit\${BASE}.txt"
  SetOutPath "$INSTDIR"
  Push "${BASE}"
  Call ChooseTextTarget
  Pop $R0
  File "/oname=$INSTDIR\$R0" "${STAGE}\64-bit\${BASE}.txt"
  Push $R0
  Call RecordText
!macroend

; RemoveText NAME: removes $INSTDIR\NAME if it is as the installer wrote it;
; a changed one is left and named at the end.
Function un.RemoveText
  Exch $0
  Push $1
  ${If} ${FileExists} "$INSTDIR\$0"
    Push $0
    Call un.MatchesRecord
    Pop $1
    ${If} $1 == 1
      Delete "$INSTDIR\$0"
    ${Else}
      StrCpy $KeptTexts "$KeptTexts$\r$\n$0"
      DetailPrint "Left: $INSTDIR\$0"
    ${EndIf}
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd
!macro RemoveText BASE
  Push "${BASE}.txt"
  Call un.RemoveText
  Push "${BASE}.new.txt"
  Call un.RemoveText
!macroend

Section
  InitPluginsDir
  SetOutPath "$INSTDIR"
  ${If} ${RunningX64}
    File "${STAGE}\64-bit\${PROGRAM}"
  ${Else}
    File "${STAGE}\32-bit\${PROGRAM}"
  ${EndIf}
  !insertmacro InstallText t10_uvod
  !insertmacro InstallText t10_Butt1
  !insertmacro InstallText t10_Img1
  !insertmacro InstallText t10_Img1_dole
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

  ${If} $KeptTexts != ""
    MessageBox MB_OK|MB_ICONINFORMATION "$(TextsKept)$KeptTexts$\r$\n$\r$\n$(NewTextsBeside)" /SD IDOK
  ${EndIf}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\${PROGRAM}"
  ; The records are read before the entry that holds them goes.
  !insertmacro RemoveText t10_uvod
  !insertmacro RemoveText t10_Butt1
  !insertmacro RemoveText t10_Img1
  !insertmacro RemoveText t10_Img1_dole
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Left when it still holds a text.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${If} $KeptTexts != ""
    MessageBox MB_OK|MB_ICONINFORMATION "$(FilesLeft)$KeptTexts" /SD IDOK
  ${EndIf}
SectionEnd
