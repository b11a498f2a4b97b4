# The program `fuzz`, which only scripts/fuzz asks for. libFuzzer needs clang, so the sources that read outside input
# are compiled once more by it, with coverage and sanitizers. They stand before the ordinary libraries when linking,
# and so take the place of their ordinary copies.
set(fuzzed_sources
  tools/fuzz/entry.cpp tools/fuzz/readers.cpp
  src/platform/base/tab_table.cpp src/platform/storage/encoding.cpp src/platform/storage/json_record.cpp
  src/platform/storage/lzf.cpp src/platform/storage/preferences.cpp src/platform/text/localization.cpp
  src/platform/text/rich_text.cpp
  src/core/game_config.cpp src/core/game_date.cpp src/core/save_file.cpp src/core/save_format.cpp
  src/board/board_animals_items.cpp src/board/board_info.cpp src/board/board_objectives.cpp
  src/board/board_tab_save.cpp src/board/level_file.cpp
  src/services/banner_list.cpp src/services/cloud_save_data.cpp src/services/cross_games.cpp src/services/links.cpp
  src/editor/game_log.cpp src/editor/game_logs.cpp)
set(fuzz_compiler clang++ -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
list(TRANSFORM SYSTEM_LIBRARIES_INCLUDE_DIRS PREPEND -I OUTPUT_VARIABLE fuzz_includes)

# The two compilers spell some of fmt's templates differently, so clang makes its own.
foreach(source IN LISTS fuzzed_sources)
  string(MAKE_C_IDENTIFIER ${source} name)
  set(object ${PROJECT_BINARY_DIR}/CMakeFiles/fuzz_${name}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${fuzz_compiler} -std=c++20 -O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS -DFMT_HEADER_ONLY ${fuzz_includes}
      -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_SOURCE_DIR}/tools -MD -MF ${object}.d
      -c ${PROJECT_SOURCE_DIR}/${source} -o ${object}
    DEPFILE ${object}.d
    COMMENT "Building ${source} for fuzzing"
    VERBATIM)
  list(APPEND fuzz_objects ${object})
endforeach()

add_custom_command(OUTPUT fuzz
  COMMAND ${fuzz_compiler} -o fuzz ${fuzz_objects} $<TARGET_FILE:tooling> $<TARGET_FILE:game> $<TARGET_FILE:platform>
    $<TARGET_FILE:spdlog::spdlog> $<TARGET_FILE:fmt::fmt> ${SYSTEM_LIBRARIES_LDFLAGS} ${HTTPLIB_LDFLAGS}
  DEPENDS ${fuzz_objects} tooling game platform
  COMMENT "Linking fuzz"
  VERBATIM)
add_custom_target(fuzzer DEPENDS fuzz)
add_dependencies(fuzzer assets)
