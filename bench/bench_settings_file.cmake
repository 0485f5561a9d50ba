# Reading a settings file of many keys beside nlohmann's own parse of the same text.
find_package(nlohmann_json 3 REQUIRED)
add_executable(bench_settings_file ${CMAKE_CURRENT_LIST_DIR}/settings_file_bench.cpp)
target_link_libraries(bench_settings_file PRIVATE brisklet_flags brisklet_settings_file
                                                  nlohmann_json::nlohmann_json benchmark::benchmark)
