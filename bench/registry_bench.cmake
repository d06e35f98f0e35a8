# Registry file benchmarks: loading a 2 MB system.reg and looking one value up.
add_executable(registry_load_bench ${CMAKE_CURRENT_SOURCE_DIR}/registry_load_bench.cpp)
target_link_libraries(registry_load_bench PRIVATE vellorin_platform)
