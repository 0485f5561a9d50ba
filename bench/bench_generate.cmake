# Generate and Reset in the real generator window beside a bare web view window; bench/generate
# runs it under a private Xvfb.
add_executable(bench_generate ${CMAKE_CURRENT_LIST_DIR}/generate_bench.cpp)
target_link_libraries(bench_generate PRIVATE brisklet_flags brisklet_generator_window
                                             brisklet_platform_qt brisklet_web_engine
                                             brisklet_browser Qt6::Widgets
                                             Qt6::WebEngineWidgets benchmark::benchmark)
