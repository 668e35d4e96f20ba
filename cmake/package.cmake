# The Debian package of the sorvel tool: cmake --build --preset release --target package.
# The version is the tool's own (its --version), and the changelog must say it.
file(STRINGS ${CMAKE_SOURCE_DIR}/resources/strings.inc version_line REGEX "IDS_VERSION, \"sorvel ")
string(REGEX REPLACE ".*\"sorvel ([^\"]+)\".*" "\\1" SORVEL_VERSION "${version_line}")
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^sorvel \\(${SORVEL_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts '${changelog_top}', the tool is sorvel ${SORVEL_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvel)
set(CPACK_PACKAGE_VERSION ${SORVEL_VERSION})
set(CPACK_PACKAGE_CONTACT "Sorvel developers <maintainers@users.noreply.c-seed-7852ae71.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(${CMAKE_SOURCE_DIR}/cmake/libical.cmake)
# ics loads libical by its soname only when it runs: libical.so.3 is Debian's libical3.
string(REGEX REPLACE "^lib(.*)\\.so\\.([0-9]+)$" "lib\\1\\2" ical_package "${SORVEL_LIBICAL_SONAME}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${ical_package})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese almanac (koyomi) in the terminal")
# CPack puts the summary first; these are the lines under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sorvel prints the Japanese almanac of the Today-screen item: the old
lunisolar date, rokuyo and kanshi, the solar terms and seasonal days,
Japan's public holidays, the sunrise and sunset, the temporal clock,
a month as a grid and the almanac as an iCalendar file.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
