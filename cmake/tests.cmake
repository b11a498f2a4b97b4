# Two test programs: one for the platform alone, one for the game and its tools. ctest gives each test a process.
find_package(GTest REQUIRED)
include(GoogleTest)

function(farm_add_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} PkgConfig::HTTPLIB GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} PRIVATE ${FARM_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

file(GLOB_RECURSE game_test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*.cpp)
set(platform_test_sources ${game_test_sources})
list(FILTER platform_test_sources INCLUDE REGEX "^tests/platform/")
list(FILTER game_test_sources EXCLUDE REGEX "^tests/platform/")

farm_add_tests(platform_tests SOURCES ${platform_test_sources} LIBRARIES platform platform_libraries)
farm_add_tests(game_tests SOURCES ${game_test_sources} LIBRARIES tooling platform_libraries)
# The content check reads the sources.
set_source_files_properties(tests/content/names_test.cpp
  PROPERTIES COMPILE_DEFINITIONS FARM_SOURCE_FOLDER="${PROJECT_SOURCE_DIR}")
add_dependencies(platform_tests assets)
add_dependencies(game_tests assets)

add_test(NAME RealWindow COMMAND xvfb-run -a ${PROJECT_SOURCE_DIR}/tests/window_test.sh $<TARGET_FILE:vessas-farm>)
add_test(NAME FullScreen COMMAND xvfb-run -a -s "-screen 0 1366x768x24" ${PROJECT_SOURCE_DIR}/tests/full_screen_test.sh
                                 $<TARGET_FILE:vessas-farm>)
# A window that never shows would hold the run up.
set_tests_properties(RealWindow FullScreen PROPERTIES TIMEOUT 300)
# The program tells the version that the package is built with.
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
add_test(NAME Version COMMAND vessas-farm --version)
set_tests_properties(Version PROPERTIES PASS_REGULAR_EXPRESSION "^Vessa's Farm ${version_pattern}\n$")
