# Keys in a multi-line box holding a long line (the real windows over the test fakes).
if(BRISKLET_BUILD_TESTS)
  add_executable(bench_keys ${CMAKE_CURRENT_LIST_DIR}/keys_bench.cpp)
  target_link_libraries(bench_keys PRIVATE brisklet_flags brisklet_generator_window brisklet_closers
                                           brisklet_platform_qt brisklet_test_fakes Qt6::Widgets
                                           Qt6::Test benchmark::benchmark)
endif()
