# Desktop integration and packages.
# Linux: the desktop entry, the icon (SVG and PNG sizes) and the AppStream metadata are installed
# where the freedesktop conventions put them, the manual pages, the copyright file and the
# changelog where Debian's policy puts them, and CPack makes a .deb (cpack -G DEB).
# The programs and the help document are installed by src/app and tools/velmora-pedals.
include(GNUInstallDirs)

set(VELMORA_PACKAGE_NAME velmora-setwright)
set(VELMORA_PACKAGE_MAINTAINER "Velmora Devices <support@velmora.example>" CACHE STRING
    "Maintainer named in the Debian package")
set(VELMORA_HOMEPAGE "https://${VELMORA_MAKER_WEBSITE}")

if(UNIX AND NOT APPLE)
  # The release date of the metadata: today, or SOURCE_DATE_EPOCH for a reproducible build.
  string(TIMESTAMP VELMORA_RELEASE_DATE "%Y-%m-%d" UTC)
  set(VELMORA_METAINFO ${PROJECT_BINARY_DIR}/packaging/${VELMORA_APP_ID}.metainfo.xml)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/velmora-setwright.metainfo.xml.in
                 ${VELMORA_METAINFO} @ONLY)

  install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/velmora-setwright.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VELMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/velmora-setwright.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The PNG sizes, drawn by tools/icon-png into <build>/icons/hicolor/<n>x<n>/apps.
  install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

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
  set(CPACK_NSIS_MENU_LINKS "VM2 Setwright App Help.pdf" "Velmora Setwright Help")
  set(CPACK_NSIS_INSTALLED_ICON_NAME velmora-setwright.exe)
  set(CPACK_NSIS_MUI_ICON "${PROJECT_BINARY_DIR}/src/app/velmora-setwright.ico")
  set(CPACK_NSIS_MUI_UNIIICON "${PROJECT_BINARY_DIR}/src/app/velmora-setwright.ico")
  set(CPACK_NSIS_URL_INFO_ABOUT "${VELMORA_HOMEPAGE}")
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
  # A 64-bit installer for a 64-bit program, into the 64-bit programs' folder.
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
endif()

include(CPack)
