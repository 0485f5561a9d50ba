# The baselines of bench/gen: a program that prints brisklet-gen's default output from bytes
# compiled in, and a bare Qt WebEngine view that loads the page brisklet-gen --check loads.
set(gen_output ${CMAKE_CURRENT_BINARY_DIR}/baseline/gen_default_output.h)
add_custom_command(OUTPUT ${gen_output}
    COMMAND ${CMAKE_COMMAND} -DGEN=$<TARGET_FILE:brisklet-gen> -DOUT=${gen_output}
            -P ${CMAKE_CURRENT_LIST_DIR}/baseline/embed_gen_output.cmake
    DEPENDS brisklet-gen ${CMAKE_CURRENT_LIST_DIR}/baseline/embed_gen_output.cmake
    VERBATIM)
add_executable(bench_baseline_print ${CMAKE_CURRENT_LIST_DIR}/baseline/print_bytes.cpp ${gen_output})
target_include_directories(bench_baseline_print PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/baseline)
set_target_properties(bench_baseline_print PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                      ${CMAKE_CURRENT_BINARY_DIR}/baseline)

add_executable(bench_baseline_bare_page ${CMAKE_CURRENT_LIST_DIR}/baseline/bare_page.cpp)
target_link_libraries(bench_baseline_bare_page PRIVATE brisklet_flags Qt6::Widgets
                                                       Qt6::WebEngineWidgets)
set_target_properties(bench_baseline_bare_page PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                          ${CMAKE_CURRENT_BINARY_DIR}/baseline)

# The floor of --check --engine: the same browser driver opening a plain popup from a plain link.
add_executable(bench_baseline_browser_floor ${CMAKE_CURRENT_LIST_DIR}/baseline/browser_floor.cpp)
target_link_libraries(bench_baseline_browser_floor PRIVATE brisklet_flags brisklet_engine_browsers
                                                           Qt6::Core)
# The harness's library names Qt WebEngine, which the floor never uses: not loaded.
target_link_options(bench_baseline_browser_floor PRIVATE -Wl,--as-needed)
set_target_properties(bench_baseline_browser_floor PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                              ${CMAKE_CURRENT_BINARY_DIR}/baseline)
