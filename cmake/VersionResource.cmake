# The Windows version resource (number 1) that the About box reads the program's version from,
# with the maker's copyright, and the editor's application manifest
# (packaging/windows/velmora-setwright.manifest: the Windows versions, DPI awareness, long
# paths, UTF-8, common controls), embedded as the program's manifest resource; the programs that
# take this resource are the editor's window, and the tests of it run with the same manifest.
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
  # The years of the copyright file of the packages (packaging/debian/copyright.in).
  set(_velmora_copyright "Copyright 2026 ${VELMORA_MAKER_NAME}. All rights reserved.")
  set(_velmora_manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/velmora-setwright.manifest
                 ${_velmora_manifest} @ONLY)
  set(_rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${_rc} @ONLY)
  target_sources(${target} PRIVATE ${_rc})
  # The resource compiler reads the manifest: a change to it makes the resource again.
  set_source_files_properties(${_rc} PROPERTIES OBJECT_DEPENDS ${_velmora_manifest})
endfunction()
