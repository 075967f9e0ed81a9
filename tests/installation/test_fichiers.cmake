# Runs `cmake --install` of DOSSIER_CONSTRUCTION into PREFIXE (emptied first), then checks every
# installed file. Every fault found is listed before the script fails.

cmake_minimum_required(VERSION 3.25)

set(fautes "")
macro(faute texte)
  list(APPEND fautes "${texte}")
endmacro()

file(REMOVE_RECURSE ${PREFIXE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${DOSSIER_CONSTRUCTION} --prefix ${PREFIXE}
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${resultat}):\n${sortie}")
endif()

# Programs.
set(programmes trelvix-cli)
if(AVEC_FENETRE)
  list(APPEND programmes trelvix)
endif()
foreach(programme ${programmes})
  execute_process(COMMAND test -f ${PREFIXE}/bin/${programme} -a -x ${PREFIXE}/bin/${programme}
                  RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    faute("bin/${programme}: missing or not executable")
  endif()
endforeach()

# Files that must be copies of their source.
macro(verifier_copie installe source)
  if(NOT EXISTS ${PREFIXE}/${installe})
    faute("${installe}: missing")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PREFIXE}/${installe} ${source}
                    RESULT_VARIABLE resultat)
    if(NOT resultat EQUAL 0)
      faute("${installe}: differs from ${source}")
    endif()
  endif()
endmacro()
# The help page for Linux, as the build made it from the source page.
verifier_copie(share/trelvix/Aide_Trelvix.htm ${DOSSIER_CONSTRUCTION}/Aide_Trelvix.htm)
file(READ ${PREFIXE}/share/trelvix/Aide_Trelvix.htm page_installee)
if(page_installee MATCHES "setup\\.exe|<!-- ")
  message(FATAL_ERROR "the installed help page holds parts for Windows or system markers")
endif()
verifier_copie(share/applications/trelvix.desktop ${RESSOURCES}/trelvix.desktop)
verifier_copie(share/icons/hicolor/scalable/apps/trelvix.svg ${RESSOURCES}/trelvix.svg)
verifier_copie(share/mime/packages/trelvix.xml ${RESSOURCES}/trelvix-mime.xml)
verifier_copie(share/doc/trelvix/copyright ${RESSOURCES}/debian/copyright)

# Compressed files: the man pages, English and French, and the change log.
foreach(compresse share/man/man1/trelvix.1.gz share/man/man1/trelvix-cli.1.gz
        share/man/fr/man1/trelvix.1.gz share/man/fr/man1/trelvix-cli.1.gz
        share/doc/trelvix/changelog.gz)
  if(NOT EXISTS ${PREFIXE}/${compresse})
    faute("${compresse}: missing")
    continue()
  endif()
  file(READ ${PREFIXE}/${compresse} signature LIMIT 2 HEX)
  if(NOT signature STREQUAL "1f8b")
    faute("${compresse}: not compressed with gzip")
  endif()
endforeach()

# The desktop entry: valid, and naming the installed program and icon.
set(entree ${PREFIXE}/share/applications/trelvix.desktop)
if(EXISTS ${entree})
  if(NOT VALIDATEUR)
    faute("desktop-file-validate not found (Debian package desktop-file-utils)")
  else()
    execute_process(COMMAND ${VALIDATEUR} ${entree} RESULT_VARIABLE resultat
                    OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT resultat EQUAL 0 OR sortie MATCHES "error")
      faute("trelvix.desktop is not valid:\n${sortie}")
    endif()
  endif()
  file(STRINGS ${entree} lignes)
  foreach(attendue "Exec=trelvix %f" "Icon=trelvix" "Type=Application"
          "MimeType=application/x-pcx5-track;application/gpx+xml;application/x-ign-rando;")
    if(NOT attendue IN_LIST lignes)
      faute("trelvix.desktop: no line \"${attendue}\"")
    endif()
  endforeach()
  # Both kinds of track are named where the menu describes the program.
  list(FILTER lignes INCLUDE REGEX "^Comment=")
  if(NOT lignes MATCHES "PCX5" OR NOT lignes MATCHES "GPX")
    faute("trelvix.desktop: the comment does not name PCX5 and GPX: ${lignes}")
  endif()
endif()

# The AppStream description that software centres read: valid, naming the desktop entry.
set(metainfo ${PREFIXE}/share/metainfo/org.example.trelvix.metainfo.xml)
if(NOT EXISTS ${metainfo})
  faute("share/metainfo/org.example.trelvix.metainfo.xml: missing")
elseif(NOT VALIDATEUR_APPSTREAM)
  faute("appstreamcli not found (Debian package appstream)")
else()
  execute_process(COMMAND ${VALIDATEUR_APPSTREAM} validate --no-net ${metainfo}
                  RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT resultat EQUAL 0)
    faute("org.example.trelvix.metainfo.xml is not valid:\n${sortie}")
  endif()
  file(READ ${metainfo} contenu)
  if(NOT contenu MATCHES "<launchable type=\"desktop-id\">trelvix.desktop</launchable>")
    faute("org.example.trelvix.metainfo.xml: does not name trelvix.desktop")
  endif()
  # GPX in the summary and the description, and among the types the program opens.
  foreach(element summary description)
    string(REGEX MATCH "<${element}>.*</${element}>" texte "${contenu}")
    if(NOT texte MATCHES "GPX")
      faute("org.example.trelvix.metainfo.xml: the ${element} does not name GPX")
    endif()
  endforeach()
  if(NOT contenu MATCHES "<mediatype>application/gpx\\+xml</mediatype>")
    faute("org.example.trelvix.metainfo.xml: does not provide application/gpx+xml")
  endif()
  if(NOT contenu MATCHES "<mediatype>application/x-ign-rando</mediatype>")
    faute("org.example.trelvix.metainfo.xml: does not provide application/x-ign-rando")
  endif()
endif()

# One picture per size, each of the size its folder says (read from the PNG header).
foreach(taille 16 32 48 64 128 256)
  set(icone ${PREFIXE}/share/icons/hicolor/${taille}x${taille}/apps/trelvix.png)
  if(NOT EXISTS ${icone})
    faute("icon ${taille}x${taille}: missing")
    continue()
  endif()
  file(READ ${icone} signature LIMIT 8 HEX)
  file(READ ${icone} dimensions OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${dimensions}" 0 8 largeur)
  string(SUBSTRING "${dimensions}" 8 8 hauteur)
  math(EXPR largeur "0x${largeur}")
  math(EXPR hauteur "0x${hauteur}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT largeur EQUAL taille
     OR NOT hauteur EQUAL taille)
    faute("icon ${taille}x${taille}: not a ${taille}x${taille} PNG (${largeur}x${hauteur})")
  endif()
endforeach()

if(fautes)
  list(JOIN fautes "\n  " liste)
  message(FATAL_ERROR "Installation into ${PREFIXE} is wrong:\n  ${liste}")
endif()
list(JOIN programmes ", " liste)
message(STATUS "Installation into ${PREFIXE} checked (programs: ${liste})")
