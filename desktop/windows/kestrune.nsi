; The setup program of Kestrune for Windows, made by scripts/windows-setup
; with Debian's makensis from the folder of the zip:
;   makensis -DVERSION=2.0 -DFILE_VERSION=2.0.0.0 -DSTAGE=<folder> -DICON=<.ico>
;            -DSIDE_PICTURE=<.bmp> -DUNINSTALL_LIST=<.nsh> -DOUTFILE=<setup.exe> kestrune.nsi
; It installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\Kestrune, with a Start-menu shortcut and an entry in
; the user's list of installed programs. English or Russian, as Windows speaks.
; Installed over an older version, it removes that one first (keeping the
; scores) and installs in the same folder.

; A 64-bit setup program for the 64-bit game: it runs wherever the game does,
; and Wine without its 32-bit part runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrune"
; Where the game keeps its scores and settings (under HKEY_CURRENT_USER).
!define SCORES_KEY "Software\21"

Name "Kestrune"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kestrune"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Kestrune ${VERSION}"

VIProductVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "Kestrune"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Kestrune ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "Kestrune developers"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 Kestrune developers"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kestrune.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows that speaks neither; otherwise
; the installer takes the language of Windows, without asking.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString KeepScores ${LANG_ENGLISH} "Keep your scores and game settings?$\r$\n$\r$\nKept, they are there again when Kestrune is next installed. Removed, the next game starts afresh."
LangString KeepScores ${LANG_RUSSIAN} "Сохранить ваши рекорды и настройки игры?$\r$\n$\r$\nЕсли сохранить, они снова будут на месте, когда вы опять установите Kestrune. Если удалить, следующая игра начнётся с чистого листа."

Function .onInit
  SetShellVarContext current
FunctionEnd

Section "Kestrune"
  ; An older version here is removed first, by its own uninstaller run
  ; silently in place (_?=), which keeps the scores; files it had that this
  ; version lacks go with it.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ExecWait '"$0\Uninstall.exe" /S _?=$0'
    Delete "$0\Uninstall.exe"
    RMDir "$0"
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Kestrune.lnk" "$INSTDIR\kestrune.exe" "" "$INSTDIR\kestrune.exe" 0

  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Kestrune"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Kestrune developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kestrune.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Uninstall"
  ; Yes, the default and the answer of a silent run, keeps them.
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON1 "$(KeepScores)" /SD IDYES IDYES +2
  DeleteRegKey HKCU "${SCORES_KEY}"

  ; Exactly the files and folders this version installed (scripts/windows-setup
  ; lists them), so that nothing else in the folder is touched.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kestrune.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
