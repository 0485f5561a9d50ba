# One Resize of a 60-control window beside the 60 geometry writes it comes down to. The window
# is the in-memory form of the tests, so the benchmark needs the tests' support library.
if(TARGET brisklet_fake_form)
  add_executable(bench_resizer ${CMAKE_CURRENT_LIST_DIR}/resizer_bench.cpp)
  target_link_libraries(bench_resizer PRIVATE brisklet_flags brisklet_resizer brisklet_fake_form
                                              benchmark::benchmark)
endif()
