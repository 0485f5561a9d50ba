# Texts written into the text boxes of a shown window, beside bare Qt editors.
add_executable(bench_text_box ${CMAKE_CURRENT_LIST_DIR}/text_box_bench.cpp)
target_link_libraries(bench_text_box PRIVATE brisklet_flags brisklet_platform_qt brisklet_generator
                                             Qt6::Widgets benchmark::benchmark)
