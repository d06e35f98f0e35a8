# Backup benchmarks: a whole backup through Operations against `cp -r` and `sync`.
add_executable(backup_bench ${CMAKE_CURRENT_SOURCE_DIR}/backup_bench.cpp)
target_link_libraries(backup_bench PRIVATE vellorin_engine)
