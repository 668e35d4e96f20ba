# Win32-layer tests: sorvel.dll loaded by a test host under Wine.

# Stands in for ctlpnl.exe; the action test starts it from this folder.
add_executable(ctlpnl_recorder ${CMAKE_CURRENT_SOURCE_DIR}/ctlpnl_recorder.cpp)
set_target_properties(ctlpnl_recorder PROPERTIES OUTPUT_NAME ctlpnl
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/action)
target_link_libraries(ctlpnl_recorder PRIVATE sorvel_warnings)
target_link_options(ctlpnl_recorder PRIVATE -municode)

add_executable(win32_tests ${win32_test_sources} ${CMAKE_CURRENT_SOURCE_DIR}/item_host.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/options_driver.cpp ${CMAKE_CURRENT_SOURCE_DIR}/options_support.cpp)
target_link_libraries(win32_tests PRIVATE sorvel_core sorvel_warnings gtest gtest_main
  user32 gdi32 advapi32 ntdll comctl32)
add_dependencies(win32_tests sorvel_dll ctlpnl_recorder todayhost)

add_test(NAME win32_tests COMMAND win32_tests --gtest_filter=-SunBarAtNoon.*:ItemWindow.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(win32_tests PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK sorvel_registry)

# The item window at a known time: with tenths the temporal clock's next
# boundary falls within the present minute about every third minute, and then
# every refresh of that minute recomputes it and repaints. From 12:00 in Tokyo
# on 2013-06-21 the next boundary is 12:02, past the end of these tests.
add_test(NAME win32_item_window
  COMMAND env TZ=Asia/Tokyo faketime -f "@2013-06-21 12:00:00"
    ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}
    $<TARGET_FILE:win32_tests> --gtest_filter=ItemWindow.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(win32_item_window PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK sorvel_registry)

# The sun bar on a known day: Wine under faketime, at noon in Tokyo, on the
# QVGA screen of the default profile.
add_test(NAME win32_sun_bar_at_noon
  COMMAND env TZ=Asia/Tokyo faketime -f "@2013-06-21 12:00:00"
    ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}
    $<TARGET_FILE:win32_tests> --gtest_filter=SunBarAtNoon.*
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set_tests_properties(win32_sun_bar_at_noon PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK sorvel_registry)
