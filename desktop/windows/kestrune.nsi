; The setup program of Kestrune for Windows, made by scripts/windows-setup
; with Debian's makensis from the folder of the zip:
;   makensis -DVERSION=2.0 -DFILE_VERSION=2.0.0.0 -DSTAGE=<folder> -DICON=<.ico>
;            -DSIDE_PICTURE=<.bmp> -DUNINSTALL_LIST=<.nsh> -DOUTFILE=<setup.exe> kestrune.nsi
; It installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\Kestrune, with a Start-menu shortcut and an entry in
; the user's list of installed programs, and a desktop shortcut if asked for.
; It speaks the language of Windows where that is one of the game's six
; (English, Russian, Ukrainian, Polish, German, Czech), else English.
; Installed over an older version, it says so on its first page, removes that
; one first (keeping the scores, settings and history) and installs in the
; same folder; over the same version it says that it installs it again. Over
; either, the desktop shortcut stays as the player had it.

; A 64-bit setup program for the 64-bit game: it runs wherever the game does,
; and Wine without its 32-bit part runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrune"
; Where the game keeps its scores and settings (under HKEY_CURRENT_USER): the
; key's name is short and generic, so only the values un.ForgetPlayerData
; names are the game's (store/stored_values.h), and anything else in the key
; is left alone.
!define SETTINGS_KEY "Software\21"
; The hand history (history/history_place.cpp, history/history_file.cpp): the
; database, its write-ahead log and index, and the damaged copies the game
; moved aside with theirs.
!define HISTORY_FOLDER "$APPDATA\kestrune"
!define HISTORY_FILE "${HISTORY_FOLDER}\history.sqlite3"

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
!include "Sections.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kestrune.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\$(ReadmeFile)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
; The first page: on an upgrade or a reinstall it starts with the version
; installed and what is kept, then says what is installed. It and the last
; page speak as the game does (German "du", where NSIS's own texts say "Sie").
!define MUI_WELCOMEPAGE_TEXT "$UpgradeNote$(WelcomeText)$\r$\n$\r$\n$(ClickNext)"
!define MUI_FINISHPAGE_TEXT "$(FinishText)"

Var InstalledVersion
Var UpgradeNote

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
; Two components, the game and the desktop shortcut, whose names say it all:
; the list takes the whole width.
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for a Windows that speaks none of them;
; otherwise the installer takes the language of Windows, without asking.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Czech"

; The uninstaller's one question. Yes keeps all three; No deletes them.
LangString KeepPlayerData ${LANG_ENGLISH} "Keep your high scores, settings and hand history for a later install?$\r$\n$\r$\nNo deletes them, and the next install starts afresh."
LangString KeepPlayerData ${LANG_RUSSIAN} "Сохранить рекорды, настройки и историю раздач до следующей установки?$\r$\n$\r$\nЕсли ответить «Нет», они будут удалены и после новой установки всё начнётся с чистого листа."
LangString KeepPlayerData ${LANG_UKRAINIAN} "Зберегти рекорди, налаштування та історію роздач до наступного встановлення?$\r$\n$\r$\nЯкщо відповісти «Ні», їх буде видалено, і після нового встановлення все почнеться з чистого аркуша."
LangString KeepPlayerData ${LANG_POLISH} "Zachować najlepsze wyniki, ustawienia i historię rozdań do ponownej instalacji?$\r$\n$\r$\nJeśli wybierzesz „Nie”, zostaną usunięte, a po ponownej instalacji wszystko zacznie się od nowa."
LangString KeepPlayerData ${LANG_GERMAN} "Bestenliste, Einstellungen und Rundenverlauf für eine spätere Installation behalten?$\r$\n$\r$\nBei „Nein“ werden sie gelöscht, und nach einer neuen Installation beginnt alles von vorn."
LangString KeepPlayerData ${LANG_CZECH} "Ponechat nejlepší výsledky, nastavení a historii rozdání pro pozdější instalaci?$\r$\n$\r$\nKdyž zvolíte „Ne“, budou smazány a po nové instalaci začne vše od začátku."

; The first page's own text, for a game installed for one Windows user.
LangString WelcomeText ${LANG_ENGLISH} "This installs Kestrune ${VERSION}, twenty-one against the computer, for your Windows user alone: it needs no administrator rights, and it changes nothing else on the computer."
LangString WelcomeText ${LANG_RUSSIAN} "Будет установлена игра Kestrune ${VERSION} — двадцать одно против компьютера — только для вашей учётной записи Windows: права администратора не нужны, и больше ничего на компьютере не изменится."
LangString WelcomeText ${LANG_UKRAINIAN} "Буде встановлено гру Kestrune ${VERSION} — двадцять одне проти комп’ютера — лише для вашого облікового запису Windows: права адміністратора не потрібні, і більше нічого на комп’ютері не зміниться."
LangString WelcomeText ${LANG_POLISH} "Zostanie zainstalowana gra Kestrune ${VERSION} – oczko przeciwko komputerowi – tylko dla twojego konta Windows: nie są potrzebne uprawnienia administratora i nic więcej na komputerze się nie zmieni."
LangString WelcomeText ${LANG_GERMAN} "Hier wird Kestrune ${VERSION} installiert, Siebzehn und Vier gegen den Computer, nur für dein Windows-Benutzerkonto: Administratorrechte sind nicht nötig, und sonst ändert sich nichts auf dem Computer."
LangString WelcomeText ${LANG_CZECH} "Nainstaluje se hra Kestrune ${VERSION} – oko bere proti počítači – jen pro váš uživatelský účet Windows: nejsou potřeba práva správce a nic jiného se v počítači nezmění."

; The buttons named as NSIS names them in each language.
LangString ClickNext ${LANG_ENGLISH} "Click Next to continue."
LangString ClickNext ${LANG_RUSSIAN} "Нажмите «Далее», чтобы продолжить."
LangString ClickNext ${LANG_UKRAINIAN} "Натисніть «Далі», щоб продовжити."
LangString ClickNext ${LANG_POLISH} "Kliknij „Dalej”, aby kontynuować."
LangString ClickNext ${LANG_GERMAN} "Klicke auf „Weiter“, um fortzufahren."
LangString ClickNext ${LANG_CZECH} "Pokračujte kliknutím na „Další“."
LangString FinishText ${LANG_ENGLISH} "Kestrune ${VERSION} is installed.$\r$\n$\r$\nClick Finish to close Setup."
LangString FinishText ${LANG_RUSSIAN} "Kestrune ${VERSION} установлена.$\r$\n$\r$\nНажмите «Готово», чтобы закрыть программу установки."
LangString FinishText ${LANG_UKRAINIAN} "Kestrune ${VERSION} встановлено.$\r$\n$\r$\nНатисніть «Кінець», щоб закрити програму встановлення."
LangString FinishText ${LANG_POLISH} "Kestrune ${VERSION} jest zainstalowana.$\r$\n$\r$\nKliknij „Zakończ”, aby zamknąć instalator."
LangString FinishText ${LANG_GERMAN} "Kestrune ${VERSION} ist installiert.$\r$\n$\r$\nKlicke auf „Fertigstellen“, um das Setup zu schließen."
LangString FinishText ${LANG_CZECH} "Kestrune ${VERSION} je nainstalována.$\r$\n$\r$\nKliknutím na „Dokončit“ instalaci ukončíte."

; Said while the game is running, before anything is changed.
LangString GameRunning ${LANG_ENGLISH} "Kestrune is running. Close the game and try again. If you cancel, everything stays as it is."
LangString GameRunning ${LANG_RUSSIAN} "Игра Kestrune сейчас запущена. Закройте её и повторите попытку. Если отменить, всё останется как есть."
LangString GameRunning ${LANG_UKRAINIAN} "Гра Kestrune зараз запущена. Закрийте її та повторіть спробу. Якщо скасувати, усе залишиться як є."
LangString GameRunning ${LANG_POLISH} "Gra Kestrune jest uruchomiona. Zamknij ją i spróbuj ponownie. Jeśli anulujesz, nic się nie zmieni."
LangString GameRunning ${LANG_GERMAN} "Kestrune läuft gerade. Beende das Spiel und versuche es erneut. Wenn du abbrichst, bleibt alles unverändert."
LangString GameRunning ${LANG_CZECH} "Hra Kestrune je spuštěná. Zavřete ji a zkuste to znovu. Když akci zrušíte, nic se nezmění."

; The first page's line on an upgrade ($InstalledVersion is the version found).
LangString UpgradeNote ${LANG_ENGLISH} "Kestrune $InstalledVersion is installed. This version replaces it; your high scores, settings and hand history are kept."
LangString UpgradeNote ${LANG_RUSSIAN} "Уже установлена версия Kestrune $InstalledVersion. Новая версия заменит её, а ваши рекорды, настройки и история раздач сохранятся."
LangString UpgradeNote ${LANG_UKRAINIAN} "Уже встановлено версію Kestrune $InstalledVersion. Нова версія замінить її, а ваші рекорди, налаштування та історія роздач збережуться."
LangString UpgradeNote ${LANG_POLISH} "Zainstalowana jest wersja Kestrune $InstalledVersion. Nowa wersja ją zastąpi, a twoje najlepsze wyniki, ustawienia i historia rozdań zostaną zachowane."
LangString UpgradeNote ${LANG_GERMAN} "Kestrune $InstalledVersion ist bereits installiert und wird durch diese Version ersetzt; deine Bestenliste, deine Einstellungen und dein Rundenverlauf bleiben erhalten."
LangString UpgradeNote ${LANG_CZECH} "Je nainstalována verze Kestrune $InstalledVersion. Nová verze ji nahradí a vaše nejlepší výsledky, nastavení i historie rozdání zůstanou zachovány."

; The first page's line when this very version is installed already.
LangString ReinstallNote ${LANG_ENGLISH} "Kestrune ${VERSION} is installed already. It is installed again in the same place; your high scores, settings and hand history are kept."
LangString ReinstallNote ${LANG_RUSSIAN} "Kestrune ${VERSION} уже установлена. Она будет установлена заново в ту же папку, а ваши рекорды, настройки и история раздач сохранятся."
LangString ReinstallNote ${LANG_UKRAINIAN} "Kestrune ${VERSION} уже встановлено. Її буде встановлено наново в ту саму теку, а ваші рекорди, налаштування та історія роздач збережуться."
LangString ReinstallNote ${LANG_POLISH} "Kestrune ${VERSION} jest już zainstalowana. Zostanie zainstalowana ponownie w tym samym miejscu, a twoje najlepsze wyniki, ustawienia i historia rozdań zostaną zachowane."
LangString ReinstallNote ${LANG_GERMAN} "Kestrune ${VERSION} ist bereits installiert und wird am selben Ort neu installiert; deine Bestenliste, deine Einstellungen und dein Rundenverlauf bleiben erhalten."
LangString ReinstallNote ${LANG_CZECH} "Kestrune ${VERSION} už je nainstalována. Nainstaluje se znovu na stejné místo a vaše nejlepší výsledky, nastavení i historie rozdání zůstanou zachovány."

LangString DesktopShortcut ${LANG_ENGLISH} "Desktop shortcut"
LangString DesktopShortcut ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString DesktopShortcut ${LANG_UKRAINIAN} "Ярлик на робочому столі"
LangString DesktopShortcut ${LANG_POLISH} "Skrót na pulpicie"
LangString DesktopShortcut ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString DesktopShortcut ${LANG_CZECH} "Zástupce na ploše"

; The guide in the installer's language, which the last page offers to show.
LangString ReadmeFile ${LANG_ENGLISH} "README.txt"
LangString ReadmeFile ${LANG_RUSSIAN} "README-ru.txt"
LangString ReadmeFile ${LANG_UKRAINIAN} "README-uk.txt"
LangString ReadmeFile ${LANG_POLISH} "README-pl.txt"
LangString ReadmeFile ${LANG_GERMAN} "README-de.txt"
LangString ReadmeFile ${LANG_CZECH} "README-cs.txt"

; Waits until the game is closed, asking the player to close it, or ends the
; setup or uninstall program untouched when the player cancels. The game is
; running while Windows will not open its program file, or the history it
; keeps open, for writing by anyone else; a copy started from the zip counts
; too once it has the history open.
!macro WAIT_FOR_GAME_CLOSED PREFIX
Function ${PREFIX}InUse
  ; $R0: a path; $R1: 1 if another program has it open, else 0.
  StrCpy $R1 0
  ${If} ${FileExists} $R0
    System::Call 'kernel32::CreateFileW(w R0, i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) p .R2'
    ${If} $R2 = -1
      StrCpy $R1 1
    ${Else}
      System::Call 'kernel32::CloseHandle(p R2)'
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ${PREFIX}WaitForGameClosed
  ${Do}
    StrCpy $R0 "$INSTDIR\kestrune.exe"
    Call ${PREFIX}InUse
    ${If} $R1 = 0
      StrCpy $R0 "${HISTORY_FILE}"
      Call ${PREFIX}InUse
    ${EndIf}
    ${If} $R1 = 0
      Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY +3
    SetErrorLevel 2
    Quit
  ${Loop}
FunctionEnd
!macroend
!insertmacro WAIT_FOR_GAME_CLOSED ""
!insertmacro WAIT_FOR_GAME_CLOSED "un."

Section "Kestrune" SectionGame
  SectionIn RO
  ; An older version here is removed first, once its game is closed, by its
  ; own uninstaller run silently in place (_?=), which keeps the scores,
  ; settings and history; files it had that this version lacks go with it.
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    Push $INSTDIR
    StrCpy $INSTDIR $0
    Call WaitForGameClosed
    Pop $INSTDIR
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

; Off unless the player ticks it on the components page.
Section /o "$(DesktopShortcut)" SectionDesktop
  CreateShortcut "$DESKTOP\Kestrune.lnk" "$INSTDIR\kestrune.exe" "" "$INSTDIR\kestrune.exe" 0
SectionEnd

Function .onInit
  SetShellVarContext current
  ReadRegStr $InstalledVersion HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $InstalledVersion == "${VERSION}"
    StrCpy $UpgradeNote "$(ReinstallNote)$\r$\n$\r$\n"
  ${ElseIf} $InstalledVersion != ""
    StrCpy $UpgradeNote "$(UpgradeNote)$\r$\n$\r$\n"
  ${EndIf}
  ; Installed over an earlier install with a desktop shortcut, the box comes
  ; ticked: the old uninstaller removes the shortcut, and this one puts it back.
  ${If} $InstalledVersion != ""
  ${AndIf} ${FileExists} "$DESKTOP\Kestrune.lnk"
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

; The game's own values, then the key if nothing else is left in it; the
; history files, then their folder if nothing else is left in it.
Function un.ForgetPlayerData
  DeleteRegValue HKCU "${SETTINGS_KEY}" "back"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "background"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "text"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "odds"
  DeleteRegValue HKCU "${SETTINGS_KEY}" "mistakes"
  ${For} $0 1 6
    DeleteRegValue HKCU "${SETTINGS_KEY}" "$0score"
    DeleteRegValue HKCU "${SETTINGS_KEY}" "$0name"
  ${Next}
  DeleteRegKey /ifnosubkeys /ifnovalues HKCU "${SETTINGS_KEY}"

  Delete "${HISTORY_FILE}"
  Delete "${HISTORY_FILE}-wal"
  Delete "${HISTORY_FILE}-shm"
  Delete "${HISTORY_FILE}.damaged-*"
  RMDir "${HISTORY_FOLDER}"
FunctionEnd

Section "Uninstall"
  Call un.WaitForGameClosed
  ; Yes, the default and the answer of a silent run, keeps them.
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON1 "$(KeepPlayerData)" /SD IDYES IDYES +2
  Call un.ForgetPlayerData

  ; Exactly the files and folders this version installed (scripts/windows-setup
  ; lists them), so that nothing else in the folder is touched.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Kestrune.lnk"
  Delete "$DESKTOP\Kestrune.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
