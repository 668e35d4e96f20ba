# Win32-layer tests: sorvel.dll loaded by a test host under Wine.

# Stands in for ctlpnl.exe; the action test starts it from this folder.
add_executable(ctlpnl_recorder ${CMAKE_CURRENT_SOURCE_DIR}/ctlpnl_recorder.cpp)
set_target_properties(ctlpnl_recorder PROPERTIES OUTPUT_NAME ctlpnl
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/action)
target_link_libraries(ctlpnl_recorder PRIVATE sorvel_warnings)
target_link_options(ctlpnl_recorder PRIVATE -municode)

add_executable(win32_tests ${win32_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/item_host.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_driver.cpp ${CMAKE_CURRENT_SOURCE_DIR}/options_support.cpp
  ${CMAKE_SOURCE_DIR}/tools/todayhost/dib_capture.cpp
  ${CMAKE_SOURCE_DIR}/tools/todayhost/host_selection.cpp)
target_link_libraries(win32_tests PRIVATE sorvel_core sorvel_warnings gtest gtest_main
  user32 gdi32 advapi32 ntdll comctl32 imm32)
add_dependencies(win32_tests sorvel_dll ctlpnl_recorder todayhost)

# Tests that need a known moment: Wine under faketime, in Tokyo, on the QVGA
# screen of the default profile. One entry a test: NAME|FILTER|MOMENT.
#   win32_item_window: with tenths the temporal clock's next boundary falls
#   within the present minute about every third minute, and then every
#   refresh of that minute recomputes it and repaints. From 12:00 in Tokyo on
#   2013-06-21 the next boundary is 12:02, past the end of these tests.
#   win32_sun_bar_at_noon: the bar at noon on a known day.
set(win32_faketime_tests
  "win32_item_window|ItemWindow.*|2013-06-21 12:00:00"
  "win32_sun_bar_at_noon|SunBarAtNoon.*|2013-06-21 12:00:00"
  # win32_rekichu_list: a full moon and a 天赦日 among the next rows.
  "win32_rekichu_list|RekichuList.*|2026-03-02 12:00:00"
  # win32_item_boundary_minute: twenty seconds a second across the boundary in 12:02.
  "win32_item_boundary_minute|ItemBoundaryMinute.*|2013-06-21 12:01:50 x20"
  # win32_item_midnight: ten seconds a second into the new year.
  "win32_item_midnight|ItemMidnight.*|2026-12-31 23:59:50 x10"
  # win32_item_soak: an hour a second from 30 December to 2 January.
  "win32_item_soak|ItemSoak.*|2026-12-30 22:00:00 x3600")

# win32_tests with a gtest filter, run by wine-run.sh after the given
# launcher words (none: at the real time).
function(add_win32_test name filter)
  add_test(NAME ${name}
    COMMAND ${ARGN} ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}
      $<TARGET_FILE:win32_tests> --gtest_filter=${filter}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK sorvel_registry)
endfunction()

set(faketime_filters "")
foreach(entry IN LISTS win32_faketime_tests)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 filter)
  list(GET fields 2 moment)
  # Real file times: faked ones make Wine's boot take the prefix for outdated.
  add_win32_test(${name} ${filter} env TZ=Asia/Tokyo NO_FAKE_STAT=1 faketime -f "@${moment}")
  list(APPEND faketime_filters ${filter})
endforeach()
# The rest at the real time.
list(JOIN faketime_filters ":" faketime_filters)
add_win32_test(win32_tests -${faketime_filters})

# The first run on the VGA profile (scale 2, 192 dpi): its own display and
# Wine server, started and stopped around the test.
add_test(NAME wine_start_vga COMMAND env SORVEL_WINE_PROFILE=vga ${CMAKE_SOURCE_DIR}/scripts/wine-start.sh ${CMAKE_BINARY_DIR})
set_tests_properties(wine_start_vga PROPERTIES FIXTURES_SETUP wine_vga)
add_test(NAME wine_stop_vga COMMAND env SORVEL_WINE_PROFILE=vga ${CMAKE_SOURCE_DIR}/scripts/wine-stop.sh ${CMAKE_BINARY_DIR})
set_tests_properties(wine_stop_vga PROPERTIES FIXTURES_CLEANUP wine_vga)
add_test(NAME win32_vga_first_run
  COMMAND env SORVEL_WINE_PROFILE=vga TZ=Asia/Tokyo NO_FAKE_STAT=1 faketime -f "@2013-06-21 12:00:00"
    ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:win32_tests>
    --gtest_filter=ItemWindow.EveryStartLooksLikeTheFirstRun:ItemWindow.FirstRefresh*:OptionsSheet.OkAfterAFirstRun*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(win32_vga_first_run PROPERTIES FIXTURES_REQUIRED wine_vga RESOURCE_LOCK sorvel_registry_vga)

# The host's record in its 32-bit layout (the build itself checks the 64-bit one).
find_program(SORVEL_I686_CXX NAMES i686-w64-mingw32-g++-posix i686-w64-mingw32-g++)
if(SORVEL_I686_CXX)
  add_test(NAME today_host_layout_32bit
    COMMAND ${SORVEL_I686_CXX} -std=c++17 -fsyntax-only -DUNICODE -DWIN32_LEAN_AND_MEAN
      -I${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/today_host_layout.cpp)
endif()
