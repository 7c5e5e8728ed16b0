# The Windows program under Wine on a virtual X server, driven by the same real key events and
# clicks, with a copy of it whose version resource carries another number for the About box.
add_executable(velmora-setwright-other-version WIN32 ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(velmora-setwright-other-version PRIVATE velmora_app_start velmora_ui)
velmora_version_resource(velmora-setwright-other-version 4.3.2.1)

add_test(NAME windows_e2e
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows_e2e.sh $<TARGET_FILE:velmora-setwright>
          $<TARGET_FILE:velmora-setwright-other-version> $<TARGET_FILE:menu_geometry>)
set_tests_properties(windows_e2e PROPERTIES TIMEOUT 600)
