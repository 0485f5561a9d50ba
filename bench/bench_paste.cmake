# A long paste into every text box of both windows (the real windows over the test fakes).
if(BRISKLET_BUILD_TESTS)
  add_executable(bench_paste ${CMAKE_CURRENT_LIST_DIR}/paste_bench.cpp)
  target_link_libraries(bench_paste PRIVATE brisklet_flags brisklet_generator_window brisklet_closers
                                            brisklet_platform_qt brisklet_test_fakes Qt6::Widgets
                                            Qt6::Test benchmark::benchmark)
endif()
