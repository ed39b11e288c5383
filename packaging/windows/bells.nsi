; The Windows installer, made by scripts/windows/package with Debian's makensis:
;   makensis -DVERSION=1.0.6 -DDEPLOY=<deploy folder> -DEXAMPLE=<example data>
;            -DSCHOOLINI=<the commented school.ini> -DOUTFILE=<exe>
; Installs the program under Program Files with a Start-menu entry that starts it in the user's
; own data folder (%APPDATA%\Bells, made from the example data on first start), and an
; uninstaller that leaves every data folder alone. /S installs and uninstalls silently.
; /SERVER=ADDRESS /PORT=N write school.ini beside the program: every new data folder then starts
; in server mode against that server (the handshake port).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define PRODUCT "Звенира"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Bells"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Bells"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
!include "FileFunc.nsh"

Section "Program"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${DEPLOY}\*.*"
    SetOutPath "$INSTDIR\example"
    File /r "${EXAMPLE}\*.*"
    SetOutPath "$INSTDIR"
    File "/oname=school.ini.example" "${SCHOOLINI}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The school's server for every new data folder, from the command line.
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/SERVER=" $R1
    IfErrors noServer
    ${GetOptions} $R0 "/PORT=" $R2
    FileOpen $R3 "$INSTDIR\school.ini" w
    FileWrite $R3 "[server]$\r$\naddress=$R1$\r$\nport=$R2$\r$\nmode=server$\r$\n"
    FileClose $R3
    noServer:
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\bells-start.exe" "" "$INSTDIR\bells.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\bells.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The program's own files only: the data folders (settings, schemes, sounds, music, journal)
; are the school's and stay.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    RMDir /r "$INSTDIR\example"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\sqldrivers"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\tls"
    RMDir /r "$INSTDIR\imageformats"
    RMDir /r "$INSTDIR\multimedia"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\data.000"
    Delete "$INSTDIR\school.ini"
    Delete "$INSTDIR\school.ini.example"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
