# The baseline of bench/startup: a bare window with one web view, the least the real program's
# start-up can cost. bench/startup times it beside build/src/app/brisklet.
add_executable(bench_baseline_window ${CMAKE_CURRENT_LIST_DIR}/baseline/baseline_window.cpp)
set_target_properties(bench_baseline_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                       ${CMAKE_CURRENT_BINARY_DIR}/baseline)
target_link_libraries(bench_baseline_window PRIVATE brisklet_flags Qt6::Widgets
                                                    Qt6::WebEngineWidgets)
# The floor of bench/startup: a bare widget window of the same size, with no web engine.
add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/baseline/bare_window.cpp)
set_target_properties(bench_bare_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                   ${CMAKE_CURRENT_BINARY_DIR}/baseline)
target_link_libraries(bench_bare_window PRIVATE brisklet_flags Qt6::Widgets)
# The paint probe that bench/startup loads into each program it times: a Qt generic plugin.
add_library(bench_paint_probe MODULE ${CMAKE_CURRENT_LIST_DIR}/probe/paint_probe.cpp)
set_target_properties(bench_paint_probe PROPERTIES AUTOMOC ON LIBRARY_OUTPUT_DIRECTORY
                                                   ${CMAKE_CURRENT_BINARY_DIR}/plugins/generic)
target_link_libraries(bench_paint_probe PRIVATE brisklet_flags Qt6::Widgets)
