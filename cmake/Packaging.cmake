# Desktop integration and packages.
# Linux: the desktop entry, the icon (SVG and PNG sizes) and the AppStream metadata are installed
# where the freedesktop conventions put them, and CPack makes a .deb (cpack -G DEB).
# The program itself and the help document are installed by src/app.
include(GNUInstallDirs)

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
endif()

set(CPACK_PACKAGE_NAME velmora-setwright)
set(CPACK_PACKAGE_VENDOR "${VELMORA_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the Velmora foot-pedal unit's keys and macros")
# Lines of the long description, wrapped for the package managers that show it as it stands.
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora Setwright gives each pedal and switch of a Velmora USB foot-pedal unit\n"
    "a single key or a macro (key taps, mouse clicks, media keys, pauses). It reads\n"
    "the unit's programming from the unit's drive and writes it back.")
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
  # The Help command hands the PDF to the desktop's viewer.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()

include(CPack)
