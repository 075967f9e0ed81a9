; The installer of Trelvix for 64-bit Windows, made by makensis (scripts/paquet_windows.sh):
;   makensis -DVERSION=1.0.0 -DPROGRAMMES=build-windows -DSORTIE=trelvix-1.0.0-setup.exe installateur.nsi
; Installs for every user into Program Files\Trelvix (or, as a choice, for the current user
; alone, without administrator rights) the window, the command line and the help page beside
; them, a Start-menu shortcut, Trelvix in Explorer's "Ouvrir avec" for .trk, .txt and .gpx
; tracks and .rdn itinéraires (never their default program), and an entry in "Apps & features" whose uninstaller
; removes everything it installed. The uninstaller removes nothing while a program of the
; folder runs (the window or trelvix-cli): it asks for them to be closed, and gives up on
; "Annuler" or in silent mode, with the exit code 2. The folder is not put on PATH: the help
; page gives the programs' full paths. Silent with /S; /AllUsers or /CurrentUser chooses from
; the command line.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define NOM "Trelvix"
!define EDITEUR "Pelvora"
!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trelvix"
!define DESINSTALLATEUR "Desinstaller_Trelvix.exe"
!define CLASSES "Software\Classes"
!define TYPE_TRACE "Trelvix.TracePCX5"
!define TYPE_GPX "Trelvix.TraceGPX"
!define TYPE_ITINERAIRE "Trelvix.ItineraireIGN"
!define TEXTE_PROGRAMME_OUVERT "Trelvix est ouvert : il ne peut pas être désinstallé pendant qu'il \
fonctionne.$\r$\n$\r$\nFermez la fenêtre de Trelvix et attendez la fin de toute commande \
trelvix-cli, puis cliquez sur « Réessayer »."

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOM}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CLE_DESINSTALLATION}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CLE_DESINSTALLATION}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${NOM} ${VERSION}"
OutFile "${SORTIE}"
BrandingText "${NOM} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${NOM}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de ${NOM}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "CompanyName" "${EDITEUR}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "${EDITEUR}"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\trelvix.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  Call un.attendre_programmes_fermes
FunctionEnd

; Sets $1 to 1 when a program of the folder runs, the window or trelvix-cli, whoever started
; it: each process of the system's list, by the full path of its program. (Opening the file
; for writing would not tell: Wine lets a running program's file be opened so, though not
; deleted.)
Function un.noter_programmes_ouverts
  StrCpy $1 0
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r5'  ; TH32CS_SNAPPROCESS
  System::Alloc 568  ; PROCESSENTRY32W: its size first, the process id at byte 8
  Pop $6
  System::Call '*$6(i 568)'
  System::Call 'kernel32::Process32FirstW(p r5, p r6) i .r7'
  ${DoWhile} $7 <> 0
    System::Call '*$6(i, i, i .r8)'
    ; PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r8) p .r9'
    ${If} $9 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r9, i 0, w .r2, *i ${NSIS_MAX_STRLEN}) i .r4'
      System::Call 'kernel32::CloseHandle(p r9)'
      ${If} $4 <> 0
        ${If} $2 == "$INSTDIR\trelvix.exe"
        ${OrIf} $2 == "$INSTDIR\trelvix-cli.exe"
          StrCpy $1 1
        ${EndIf}
      ${EndIf}
    ${EndIf}
    System::Call 'kernel32::Process32NextW(p r5, p r6) i .r7'
  ${Loop}
  System::Free $6
  System::Call 'kernel32::CloseHandle(p r5)'
FunctionEnd

; Returns once neither program of the folder runs. Until then, asks for them to be closed;
; "Annuler", or the silent mode, ends the uninstaller with 2 and nothing removed.
Function un.attendre_programmes_fermes
  encore:
  Call un.noter_programmes_ouverts
  ${If} $1 == 0
    Return
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXTE_PROGRAMME_OUVERT}" /SD IDCANCEL IDRETRY encore
  SetErrorLevel 2
  Quit
FunctionEnd

; A file type that Trelvix opens: its name, its icon and its command.
!macro type_de_trace TYPE DESCRIPTION
  WriteRegStr SHCTX "${CLASSES}\${TYPE}" "" "${DESCRIPTION}"
  WriteRegStr SHCTX "${CLASSES}\${TYPE}\DefaultIcon" "" "$INSTDIR\trelvix.exe,0"
  WriteRegStr SHCTX "${CLASSES}\${TYPE}\shell\open\command" "" '"$INSTDIR\trelvix.exe" "%1"'
!macroend

Section "Trelvix"
  SetOutPath "$INSTDIR"
  File "${PROGRAMMES}\trelvix.exe"
  File "${PROGRAMMES}\trelvix-cli.exe"
  File "${PROGRAMMES}\Aide_Trelvix.htm"
  WriteUninstaller "$INSTDIR\${DESINSTALLATEUR}"

  ; For every user or for the current one, as the installation mode set the shell's context.
  CreateShortcut "$SMPROGRAMS\${NOM}.lnk" "$INSTDIR\trelvix.exe" "" "$INSTDIR\trelvix.exe" 0 \
    SW_SHOWNORMAL "" "Convertir une trace PCX5 en itinéraire IGN Rando"

  ; "Ouvrir avec": a type of its own offered for the PCX5 extensions, another for GPX, another
  ; for itinéraires, and the program's own entry, without touching the extensions' default
  ; program.
  !insertmacro type_de_trace "${TYPE_TRACE}" "Trace GPS PCX5"
  !insertmacro type_de_trace "${TYPE_GPX}" "Trace GPS GPX"
  !insertmacro type_de_trace "${TYPE_ITINERAIRE}" "Itinéraire IGN Rando"
  WriteRegStr SHCTX "${CLASSES}\.trk\OpenWithProgids" "${TYPE_TRACE}" ""
  WriteRegStr SHCTX "${CLASSES}\.txt\OpenWithProgids" "${TYPE_TRACE}" ""
  WriteRegStr SHCTX "${CLASSES}\.gpx\OpenWithProgids" "${TYPE_GPX}" ""
  WriteRegStr SHCTX "${CLASSES}\.rdn\OpenWithProgids" "${TYPE_ITINERAIRE}" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe" "FriendlyAppName" "${NOM}"
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".trk" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".txt" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".gpx" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".rdn" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\shell\open\command" "" \
    '"$INSTDIR\trelvix.exe" "%1"'

  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "DisplayName" "${NOM}"
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "Publisher" "${EDITEUR}"
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\trelvix.exe,0"
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "UninstallString" \
    '"$INSTDIR\${DESINSTALLATEUR}" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CLE_DESINSTALLATION}" "QuietUninstallString" \
    '"$INSTDIR\${DESINSTALLATEUR}" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD SHCTX "${CLE_DESINSTALLATION}" "NoRepair" 1
  SectionGetSize 0 $0  ; in kilobytes
  WriteRegDWORD SHCTX "${CLE_DESINSTALLATION}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; The programs go first: one started since the first look is waited for too, and one the
  ; system keeps in spite of the look (started right after it, or of a process the list could
  ; not show) stops the uninstaller before anything else is removed.
  retirer_programmes:
  Call un.attendre_programmes_fermes
  Delete "$INSTDIR\trelvix.exe"
  Delete "$INSTDIR\trelvix-cli.exe"
  ${If} ${FileExists} "$INSTDIR\trelvix.exe"
  ${OrIf} ${FileExists} "$INSTDIR\trelvix-cli.exe"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TEXTE_PROGRAMME_OUVERT}" /SD IDCANCEL \
      IDRETRY retirer_programmes
    SetErrorLevel 2
    Quit
  ${EndIf}
  Delete "$INSTDIR\Aide_Trelvix.htm"
  Delete "$INSTDIR\${DESINSTALLATEUR}"
  RMDir "$INSTDIR"  ; only when empty: files the user put there stay
  Delete "$SMPROGRAMS\${NOM}.lnk"
  DeleteRegKey SHCTX "${CLASSES}\${TYPE_TRACE}"
  DeleteRegKey SHCTX "${CLASSES}\${TYPE_GPX}"
  DeleteRegKey SHCTX "${CLASSES}\${TYPE_ITINERAIRE}"
  DeleteRegKey SHCTX "${CLASSES}\Applications\trelvix.exe"
  DeleteRegValue SHCTX "${CLASSES}\.trk\OpenWithProgids" "${TYPE_TRACE}"
  DeleteRegValue SHCTX "${CLASSES}\.txt\OpenWithProgids" "${TYPE_TRACE}"
  DeleteRegValue SHCTX "${CLASSES}\.gpx\OpenWithProgids" "${TYPE_GPX}"
  DeleteRegValue SHCTX "${CLASSES}\.rdn\OpenWithProgids" "${TYPE_ITINERAIRE}"
  ; Keys made only for this are removed when nothing else is left in them.
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.trk\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.trk"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.txt\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.gpx\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.gpx"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.rdn\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.rdn"
  DeleteRegKey SHCTX "${CLE_DESINSTALLATION}"
SectionEnd
