; The installer of Trelvix for 64-bit Windows, made by makensis (scripts/paquet_windows.sh):
;   makensis -DVERSION=1.0.0 -DPROGRAMMES=build-windows -DSORTIE=trelvix-1.0.0-setup.exe installateur.nsi
; Installs for every user into Program Files\Trelvix (or, as a choice, for the current user
; alone, without administrator rights) the window, the command line and the help page beside
; them, a Start-menu shortcut, Trelvix in Explorer's "Ouvrir avec" for .trk and .txt tracks
; (never their default program), and an entry in "Apps & features" whose uninstaller removes
; everything it installed. Silent with /S; /AllUsers or /CurrentUser chooses from the command
; line.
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
FunctionEnd

Section "Trelvix"
  SetOutPath "$INSTDIR"
  File "${PROGRAMMES}\trelvix.exe"
  File "${PROGRAMMES}\trelvix-cli.exe"
  File "${PROGRAMMES}\Aide_Trelvix.htm"
  WriteUninstaller "$INSTDIR\${DESINSTALLATEUR}"

  ; For every user or for the current one, as the installation mode set the shell's context.
  CreateShortcut "$SMPROGRAMS\${NOM}.lnk" "$INSTDIR\trelvix.exe" "" "$INSTDIR\trelvix.exe" 0 \
    SW_SHOWNORMAL "" "Convertir une trace PCX5 en itinéraire IGN Rando"

  ; "Ouvrir avec": a type of its own offered for both extensions, and the program's own
  ; entry, without touching the extensions' default program.
  WriteRegStr SHCTX "${CLASSES}\${TYPE_TRACE}" "" "Trace GPS PCX5"
  WriteRegStr SHCTX "${CLASSES}\${TYPE_TRACE}\DefaultIcon" "" "$INSTDIR\trelvix.exe,0"
  WriteRegStr SHCTX "${CLASSES}\${TYPE_TRACE}\shell\open\command" "" '"$INSTDIR\trelvix.exe" "%1"'
  WriteRegStr SHCTX "${CLASSES}\.trk\OpenWithProgids" "${TYPE_TRACE}" ""
  WriteRegStr SHCTX "${CLASSES}\.txt\OpenWithProgids" "${TYPE_TRACE}" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe" "FriendlyAppName" "${NOM}"
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".trk" ""
  WriteRegStr SHCTX "${CLASSES}\Applications\trelvix.exe\SupportedTypes" ".txt" ""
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
  Delete "$INSTDIR\trelvix.exe"
  Delete "$INSTDIR\trelvix-cli.exe"
  Delete "$INSTDIR\Aide_Trelvix.htm"
  Delete "$INSTDIR\${DESINSTALLATEUR}"
  RMDir "$INSTDIR"  ; only when empty: files the user put there stay
  Delete "$SMPROGRAMS\${NOM}.lnk"
  DeleteRegKey SHCTX "${CLASSES}\${TYPE_TRACE}"
  DeleteRegKey SHCTX "${CLASSES}\Applications\trelvix.exe"
  DeleteRegValue SHCTX "${CLASSES}\.trk\OpenWithProgids" "${TYPE_TRACE}"
  DeleteRegValue SHCTX "${CLASSES}\.txt\OpenWithProgids" "${TYPE_TRACE}"
  ; Keys made only for this are removed when nothing else is left in them.
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.trk\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.trk"
  DeleteRegKey /ifempty SHCTX "${CLASSES}\.txt\OpenWithProgids"
  DeleteRegKey SHCTX "${CLE_DESINSTALLATION}"
SectionEnd
