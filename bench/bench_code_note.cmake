# The note's start at the end of Generate: brisklet-gen started for its check, beside the same
# call with no brisklet-gen to start.
add_executable(bench_code_note ${CMAKE_CURRENT_LIST_DIR}/code_note_bench.cpp)
target_link_libraries(bench_code_note PRIVATE brisklet_flags brisklet_generator_window
                                              brisklet_platform_qt Qt6::Widgets
                                              benchmark::benchmark)
target_compile_definitions(bench_code_note PRIVATE BRISKLET_GEN="$<TARGET_FILE:brisklet-gen>")
add_dependencies(bench_code_note brisklet-gen brisklet-gen-check)
