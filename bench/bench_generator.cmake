# The two text builders of the generator beside a plain copy of as many bytes.
add_executable(bench_generator ${CMAKE_CURRENT_LIST_DIR}/generator_bench.cpp)
target_link_libraries(bench_generator PRIVATE brisklet_flags brisklet_generator benchmark::benchmark)
