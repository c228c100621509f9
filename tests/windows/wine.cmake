# Running the cross build's tests under Wine (included by ../CMakeLists.txt):
# GoogleTest built for Windows from Debian's source, and every test program
# run through wine.sh in the build's own Wine prefix, which the build makes.
find_program(WINE wine REQUIRED)

add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(KESTRUNE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(KESTRUNE_WINE ${CMAKE_CURRENT_LIST_DIR}/wine.sh ${KESTRUNE_WINE_PREFIX})
add_custom_command(
  OUTPUT ${KESTRUNE_WINE_PREFIX}/.made
  COMMAND ${KESTRUNE_WINE}
  COMMENT "Making the Wine prefix of the tests"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${KESTRUNE_WINE_PREFIX}/.made)

# One Wine server for that prefix, up before its first test and down after
# its last (wine_server.sh says why): every test run in it requires the
# fixture wine-build, which KESTRUNE_WINE_TEST_PROPERTIES adds.
set(KESTRUNE_WINE_SERVER ${CMAKE_CURRENT_LIST_DIR}/wine_server.sh)
add_test(NAME windows.wine_server.start COMMAND bash ${KESTRUNE_WINE_SERVER} start ${KESTRUNE_WINE_PREFIX})
add_test(NAME windows.wine_server.stop COMMAND bash ${KESTRUNE_WINE_SERVER} stop ${KESTRUNE_WINE_PREFIX})
set_tests_properties(windows.wine_server.start PROPERTIES FIXTURES_SETUP wine-build LABELS unit)
set_tests_properties(windows.wine_server.stop PROPERTIES FIXTURES_CLEANUP wine-build LABELS unit)
set(KESTRUNE_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine-build)

# The unit tests find the Qt and MinGW DLLs where they are, and the history
# library in the build folder.
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(dll_folders ${qt_prefix}/bin ${PROJECT_BINARY_DIR})
foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(dll_folder "${dll_path}" REALPATH)
  get_filename_component(dll_folder "${dll_folder}" DIRECTORY)
  list(APPEND dll_folders ${dll_folder})
endforeach()
list(JOIN dll_folders ":" dll_folders)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTRUNE_WINE} ${dll_folders})

# Listing a program's tests starts Wine: too slow for the build's usual
# 5-second wait, so they are listed when ctest starts, with more time.
set(KESTRUNE_GTEST_DISCOVERY DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
