# Start-up: the program from its start to an idle main window beside a minimal Qt Widgets window.
add_executable(startup_bench ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE vellorin_app)
