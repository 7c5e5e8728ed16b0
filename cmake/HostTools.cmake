# The build's own tools (the unit's picture as pixels, the icons, the help document) run on the
# machine that builds. A native build makes them; a cross build (Windows programs built on Linux)
# takes them from a native build of the same tree, named by VELMORA_HOST_TOOLS_DIR.
#
#   velmora_build_tool(NAME SOURCES source... LIBRARIES library...)
#     native: the program NAME from the sources; cross: NAME imported from the native build
set(VELMORA_HOST_TOOLS_DIR "" CACHE PATH
    "A native build of this tree whose build-time tools a cross build runs")

function(velmora_build_tool name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(NOT CMAKE_CROSSCOMPILING)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    return()
  endif()
  file(RELATIVE_PATH _folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(_program ${VELMORA_HOST_TOOLS_DIR}/${_folder}/${name})
  if(NOT EXISTS ${_program})
    message(FATAL_ERROR "A cross build runs ${name} of a native build: none at ${_program} "
                        "(build the native tree first and name it in VELMORA_HOST_TOOLS_DIR)")
  endif()
  add_executable(${name} IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${_program})
endfunction()
