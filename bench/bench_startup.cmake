# The baseline of bench/startup: a bare window with one web view, the least the real program's
# start-up can cost. bench/startup times it beside build/src/app/brisklet.
add_executable(bench_baseline_window ${CMAKE_CURRENT_LIST_DIR}/baseline/baseline_window.cpp)
set_target_properties(bench_baseline_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                       ${CMAKE_CURRENT_BINARY_DIR}/baseline)
target_link_libraries(bench_baseline_window PRIVATE brisklet_flags Qt6::Widgets
                                                    Qt6::WebEngineWidgets)
