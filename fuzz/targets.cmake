# The fuzz targets. The whole tree is compiled with coverage instrumentation and the
# sanitizers (flags from scripts/fuzz.sh); only the targets themselves link libFuzzer.
# Clang warns about things GCC does not: the fuzz build reports them without failing.
foreach(lib kalvexa_engine kalvexa_game)
  get_target_property(options ${lib} COMPILE_OPTIONS)
  list(REMOVE_ITEM options -Werror)
  set_target_properties(${lib} PROPERTIES COMPILE_OPTIONS "${options}")
endforeach()

add_executable(fuzz_save_reader ${CMAKE_SOURCE_DIR}/fuzz/fuzz_save_reader.cpp)
target_include_directories(fuzz_save_reader PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(fuzz_save_reader PRIVATE KALVEXA_FUZZ_CONTENT="${CMAKE_SOURCE_DIR}")
target_link_libraries(fuzz_save_reader PRIVATE kalvexa_game)
target_link_options(fuzz_save_reader PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_save_reader PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Any bytes as a recording: only the engine's reader.
add_executable(fuzz_recording_reader ${CMAKE_SOURCE_DIR}/fuzz/fuzz_recording_reader.cpp)
target_include_directories(fuzz_recording_reader PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_recording_reader PRIVATE kalvexa_engine)
target_link_options(fuzz_recording_reader PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_recording_reader PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Writes the committed corpus under tests/fixtures/saves (seeds and damaged copies).
add_executable(make_save_corpus ${CMAKE_SOURCE_DIR}/fuzz/make_save_corpus.cpp)
target_compile_definitions(make_save_corpus PRIVATE KALVEXA_FUZZ_CONTENT="${CMAKE_SOURCE_DIR}")
target_link_libraries(make_save_corpus PRIVATE kalvexa_game)
set_target_properties(make_save_corpus PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
