# Desktop integration and packages.
# Linux: the desktop entry, the icon (SVG and PNG sizes), the AppStream metadata and the type of
# the unit's pedals.txt are installed where the freedesktop conventions put them, the manual
# pages, the copyright file and the changelog where Debian's policy puts them, and CPack makes a
# .deb (cpack -G DEB) and an .rpm (cpack -G RPM, with the rpm package's rpmbuild).
# The programs and the help document are installed by src/app and tools/velmora-pedals.
include(GNUInstallDirs)

set(VELMORA_PACKAGE_NAME velmora-setwright)
set(VELMORA_PACKAGE_MAINTAINER "Velmora Devices <support@velmora.example>" CACHE STRING
    "Maintainer named in the Debian package")
set(VELMORA_HOMEPAGE "https://${VELMORA_MAKER_WEBSITE}")

# The release history's one home is packaging/debian/changelog. Each entry gives one release of
# the AppStream metadata (version, the day written in the entry, its items as the notes) and one
# entry of the .rpm's changelog, so no date comes from the clock of the build.
set(_changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})

include(${PROJECT_SOURCE_DIR}/packaging/releases.cmake)
_velmora_releases(${_changelog} VELMORA_APPSTREAM_RELEASES _rpm_changelog _newest_release)
if(NOT _newest_release STREQUAL PROJECT_VERSION)
  message(WARNING "The newest entry of packaging/debian/changelog is ${_newest_release}, the "
                  "project's version ${PROJECT_VERSION}: the packages' release notes miss it")
endif()

if(UNIX AND NOT APPLE)
  # The application id names the desktop entry, the metadata, the icons and the type of file.
  # The AppStream developer id is the maker's web address turned around (www.a.b: b.a).
  string(REGEX REPLACE "^www\\." "" _site "${VELMORA_MAKER_WEBSITE}")
  string(REPLACE "." ";" _site "${_site}")
  list(REVERSE _site)
  string(JOIN "." VELMORA_DEVELOPER_ID ${_site})
  # The licence's text and the store's screenshots are published on the maker's site.
  set(VELMORA_LICENCE_URL "${VELMORA_HOMEPAGE}/setwright/licence" CACHE STRING
      "Where the program's licence is published (https)")
  set(VELMORA_SCREENSHOT_URL "${VELMORA_HOMEPAGE}/setwright/screenshots" CACHE STRING
      "Where the pictures of <build>/packaging/screenshots are published (https)")
  # The unit's programming file, active/pedals.txt, as a type of its own.
  set(VELMORA_PEDALS_MIME_TYPE application/x-velmora-pedals)

  set(_linux ${PROJECT_SOURCE_DIR}/packaging/linux)
  set(_out ${PROJECT_BINARY_DIR}/packaging)
  set(VELMORA_METAINFO ${_out}/${VELMORA_APP_ID}.metainfo.xml)
  configure_file(${_linux}/velmora-setwright.metainfo.xml.in ${VELMORA_METAINFO} @ONLY)
  configure_file(${_linux}/velmora-setwright.desktop.in ${_out}/${VELMORA_APP_ID}.desktop @ONLY)
  configure_file(${_linux}/velmora-setwright.mime.xml.in ${_out}/${VELMORA_APP_ID}.xml @ONLY)

  install(FILES ${_out}/${VELMORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${_out}/${VELMORA_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${_linux}/velmora-setwright.svg DESTINATION
          ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELMORA_APP_ID}.svg)
  # The PNG sizes, drawn by tools/icon-png into <build>/icons/hicolor/<n>x<n>/apps.
  foreach(size 16 32 48 64 128 256)
    set(_apps icons/hicolor/${size}x${size}/apps)
    install(FILES ${PROJECT_BINARY_DIR}/${_apps}/velmora-setwright.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/${_apps} RENAME ${VELMORA_APP_ID}.png)
  endforeach()

  # The store's screenshots that the metadata names, pictures of the real window on a demo
  # drive: the window and an edit of a macro are those that the help document's build takes
  # (tools/help-pdf, which shows the file where a unit's drive is mounted); the window under a
  # dark theme comes from the documentation's picture program, which the test build makes.
  set(_shots ${_out}/screenshots)
  set(_help_pictures ${PROJECT_BINARY_DIR}/help)
  set(_commands
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_shots}
      COMMAND ${CMAKE_COMMAND} -E copy ${_help_pictures}/window.png ${_help_pictures}/editing.png
              ${_shots}/)
  set(_outputs ${_shots}/window.png ${_shots}/editing.png)
  set(_depends ${VELMORA_HELP_PDFS} velmora_help_pdf)
  if(TARGET window_picture)
    list(APPEND _commands
         COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LANGUAGE=en LC_ALL=C.UTF-8
                 ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:window_picture>
                 ${PROJECT_SOURCE_DIR}/demo/active ${_shots}/dark.png --dark)
    list(APPEND _outputs ${_shots}/dark.png)
    list(APPEND _depends window_picture ${PROJECT_SOURCE_DIR}/demo/active/pedals.txt)
  endif()
  add_custom_command(OUTPUT ${_outputs} ${_commands} DEPENDS ${_depends}
                     COMMENT "Taking the store's screenshots" VERBATIM)
  add_custom_target(velmora_screenshots ALL DEPENDS ${_outputs})

  # Manual pages and the changelog are installed compressed. gzip -n leaves out the name and the
  # time stamp, so the bytes depend on the text alone; -9 is what Debian's checks expect.
  find_program(VELMORA_GZIP gzip REQUIRED)
  set(_compressed_dir ${PROJECT_BINARY_DIR}/packaging/compressed)
  set(_man_pages velmora-setwright.1 velmora-pedals.1)
  set(_sources)
  foreach(page ${_man_pages})
    list(APPEND _sources ${PROJECT_SOURCE_DIR}/docs/man/${page})
  endforeach()
  list(APPEND _sources ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
  set(_compressed)
  foreach(source ${_sources})
    get_filename_component(_name ${source} NAME)
    add_custom_command(
      OUTPUT ${_compressed_dir}/${_name}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${_compressed_dir}/${_name}
      COMMAND ${VELMORA_GZIP} -n -9 -f ${_compressed_dir}/${_name}
      DEPENDS ${source}
      COMMENT "Compressing ${_name}"
      VERBATIM
    )
    list(APPEND _compressed ${_compressed_dir}/${_name}.gz)
  endforeach()
  add_custom_target(velmora_compressed_docs ALL DEPENDS ${_compressed})

  list(TRANSFORM _man_pages APPEND .gz)
  list(TRANSFORM _man_pages PREPEND ${_compressed_dir}/)
  install(FILES ${_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # The copyright file in Debian's machine-readable format, with the maker's name and address.
  configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
                 ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${_compressed_dir}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VELMORA_PACKAGE_NAME})
endif()

set(CPACK_PACKAGE_NAME ${VELMORA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "${VELMORA_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the Velmora foot-pedal unit's keys and macros")
# Lines of the long description, wrapped for the package managers that show it as it stands.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora Setwright gives each pedal and switch of a Velmora USB foot-pedal unit\n"
    "a single key or a macro (key taps, mouse clicks, media keys, pauses). It reads\n"
    "the unit's programming from the unit's drive and writes it back.\n"
    "velmora-pedals shows, normalizes and checks that programming from the command\n"
    "line without writing to it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_HOMEPAGE}")
set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The libraries the program links come from dpkg-shlibdeps (package dpkg-dev).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The Help command hands the PDF to the desktop's viewer; Qt's Wayland platform lets the window
  # run on a Wayland desktop without its X11 server.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
  if(VELMORA_WAYLAND)
    # The Wayland side reaches Qt's native interface, which is only kept within one Qt release.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6_VERSION})")
  endif()

  # The .rpm: the same files; rpmbuild finds the libraries the programs link by itself.
  set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
  # The package's own release number, which the changelog's entries name.
  set(CPACK_RPM_PACKAGE_RELEASE 1)
  set(CPACK_RPM_PACKAGE_SUMMARY "Editor for the Velmora foot-pedal unit's keys and macros")
  set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
  # rpm's links from build ids to the programs serve debuginfo packages, of which there are none.
  set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${VELMORA_PACKAGE_MAINTAINER}
%define _build_id_links none")
  set(CPACK_RPM_PACKAGE_LICENSE "LicenseRef-proprietary")
  set(CPACK_RPM_PACKAGE_URL "${VELMORA_HOMEPAGE}")
  set(CPACK_RPM_PACKAGE_RECOMMENDS "xdg-utils")
  # The release history, in rpm's form, from the same changelog as the .deb's.
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/rpm-changelog CONTENT "${_rpm_changelog}")
  set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/packaging/rpm-changelog)
  # Folders that the system's own packages own, which this package must not claim.
  set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
      /usr/share/applications /usr/share/metainfo /usr/share/mime /usr/share/mime/packages
      /usr/share/icons /usr/share/icons/hicolor /usr/share/man /usr/share/man/man1)
  foreach(size 16x16 32x32 48x48 64x64 128x128 256x256 scalable)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${size}
         /usr/share/icons/hicolor/${size}/apps)
  endforeach()
endif()

if(WIN32)
  # What a Windows user downloads: a zip of the program folder (the programs are linked
  # statically, so nothing else goes beside them) and an installer with a Start-menu entry for
  # the editor and its help document, and an uninstaller.
  set(CPACK_GENERATOR "ZIP;NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${VELMORA_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Velmora Setwright")
  set(CPACK_PACKAGE_EXECUTABLES velmora-setwright "Velmora Setwright")
  set(CPACK_NSIS_PACKAGE_NAME "Velmora Setwright")
  set(CPACK_NSIS_DISPLAY_NAME "Velmora Setwright ${PROJECT_VERSION}")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  # The help document in each language, each entry named in its language.
  set(CPACK_NSIS_MENU_LINKS
      "VM2 Setwright App Help.pdf" "Velmora Setwright Help"
      "VM2 Setwright App Help.de.pdf" "Velmora Setwright Hilfe"
      "VM2 Setwright App Help.fr.pdf" "Aide de Velmora Setwright"
      "VM2 Setwright App Help.es.pdf" "Ayuda de Velmora Setwright")
  set(CPACK_NSIS_INSTALLED_ICON_NAME velmora-setwright.exe)
  set(CPACK_NSIS_MUI_ICON "${PROJECT_BINARY_DIR}/src/app/velmora-setwright.ico")
  set(CPACK_NSIS_MUI_UNIIICON "${PROJECT_BINARY_DIR}/src/app/velmora-setwright.ico")
  set(CPACK_NSIS_URL_INFO_ABOUT "${VELMORA_HOMEPAGE}")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  # A 64-bit installer for a 64-bit program, into the 64-bit programs' folder.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  # The installer keeps its folder in HKLM\Software\<vendor>\<key>; the uninstaller removes that
  # key itself, later, and would leave the vendor's key empty behind. So both go here, the
  # vendor's only when no other program of the maker keeps its key there. (Each backslash and
  # quote escaped twice: CPack's configuration file reads the value once more.)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Velmora Setwright")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
      "DeleteRegKey SHCTX \\\"Software\\\\${CPACK_PACKAGE_VENDOR}\\\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\\\"
  DeleteRegKey /ifempty SHCTX \\\"Software\\\\${CPACK_PACKAGE_VENDOR}\\\"")
endif()

include(CPack)
