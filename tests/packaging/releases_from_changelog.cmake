# The releases that the packages' metadata take from the changelog (packaging/releases.cmake),
# on a changelog of two entries: every entry is a release, newest first, on the day written in
# its sign-off line (not converted to another zone: 4 Jan at 23:30 -0500 stays 4 Jan), with each
# item as one note, continued lines joined, semicolons kept, and & and < > written as XML.
#   cmake -DSOURCE=<source folder> -P releases_from_changelog.cmake
include(${SOURCE}/packaging/releases.cmake)
_velmora_releases(${SOURCE}/tests/packaging/fixtures/changelog appstream rpm newest)

set(expected_appstream [=[
    <release version="1.1.0.0" date="2027-01-04">
      <description>
        <ul>
          <li>Jacks &amp; pedals: a macro can hold &lt;Shift&gt; over several keys; the editor says so.</li>
          <li>One more item.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.8.0" date="2026-12-16">
      <description>
        <ul>
          <li>First release.</li>
        </ul>
      </description>
    </release>]=])
string(REGEX REPLACE "^\n" "" expected_appstream "${expected_appstream}")
set(expected_rpm [=[
* Mon Jan 04 2027 Velmora Devices <support@velmora.example> - 1.1.0.0-1
- Jacks & pedals: a macro can hold <Shift> over several keys; the editor says so.
- One more item.

* Wed Dec 16 2026 Velmora Devices <support@velmora.example> - 1.0.8.0-1
- First release.

]=])
string(REGEX REPLACE "^\n" "" expected_rpm "${expected_rpm}")

set(failed FALSE)
foreach(what appstream rpm)
  if(NOT "${${what}}" STREQUAL "${expected_${what}}")
    message("FAIL: the ${what} releases are\n${${what}}\nnot\n${expected_${what}}")
    set(failed TRUE)
  endif()
endforeach()
if(NOT newest STREQUAL "1.1.0.0")
  message("FAIL: the newest version is '${newest}', not 1.1.0.0")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "the releases are not the changelog's")
endif()
message("OK: both entries, in order, with their days and notes")
