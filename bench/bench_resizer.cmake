# One Resize of a 60-control window beside the 60 controls' geometry writes it comes down to, on
# the real Qt widgets and on the in-memory form of the tests (hence the tests' support library).
if(BRISKLET_BUILD_TESTS)
  add_executable(bench_resizer ${CMAKE_CURRENT_LIST_DIR}/resizer_bench.cpp)
  target_link_libraries(bench_resizer PRIVATE brisklet_flags brisklet_resizer brisklet_platform_qt
                                              brisklet_fake_form benchmark::benchmark)
endif()
