# Wayland: what the program asks of the compositor itself where Qt does not (the keymaps of the
# keyboards in use, the desktop's shortcuts while an input is edited), and the end-to-end test's
# virtual keyboard. On by default on Linux and the BSDs; its packages come from scripts/deps.sh.
#
#   velmora_wayland_protocol(TARGET XML)  generates the client code of a protocol for TARGET
if(WIN32 OR APPLE OR NOT VELMORA_BUILD_GUI)
  set(_velmora_wayland_default OFF)
else()
  set(_velmora_wayland_default ON)
endif()
option(VELMORA_WAYLAND "Talk to Wayland compositors directly where Qt does not" ${_velmora_wayland_default})

if(VELMORA_WAYLAND)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VELMORA_WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client xkbcommon)
  pkg_get_variable(VELMORA_WAYLAND_SCANNER wayland-scanner wayland_scanner)
  pkg_get_variable(VELMORA_WAYLAND_PROTOCOLS wayland-protocols pkgdatadir)
  if(NOT VELMORA_WAYLAND_SCANNER OR NOT VELMORA_WAYLAND_PROTOCOLS)
    message(FATAL_ERROR "VELMORA_WAYLAND needs wayland-scanner and wayland-protocols "
                        "(scripts/deps.sh run), or -DVELMORA_WAYLAND=OFF")
  endif()
  # wayland-scanner writes the protocols' glue in C.
  enable_language(C)
endif()

function(velmora_wayland_protocol target xml)
  get_filename_component(name ${xml} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${dir}/${name}-client-protocol.h)
  set(code ${dir}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${VELMORA_WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${VELMORA_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml}
    COMMENT "Generating the client code of ${name}"
    VERBATIM
  )
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
