# The Windows version resource (number 1) that the About box reads the program's version from.
#
#   velmora_version_resource(TARGET [VERSION])  VERSION: four numbers, the project's by default
function(velmora_version_resource target)
  set(_version ${PROJECT_VERSION})
  if(ARGC GREATER 1)
    set(_version ${ARGV1})
  endif()
  string(REPLACE "." ";" _numbers ${_version})
  list(GET _numbers 0 PROJECT_VERSION_MAJOR)
  list(GET _numbers 1 PROJECT_VERSION_MINOR)
  list(GET _numbers 2 PROJECT_VERSION_PATCH)
  list(GET _numbers 3 PROJECT_VERSION_TWEAK)
  set(PROJECT_VERSION ${_version})
  set(_velmora_file_name ${target}.exe)
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
endfunction()
