# GUI tests (vellorin_add_test).
find_package(Qt6 REQUIRED COMPONENTS Test)

# What GUI tests share (tests/support/gui_test_support.h) and their main(), which creates the
# QApplication. An object library, so its main() is always the one linked.
add_library(vellorin_gui_test_support OBJECT
    ${PROJECT_SOURCE_DIR}/tests/support/gui_test_support.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp
)
target_include_directories(vellorin_gui_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(vellorin_gui_test_support PUBLIC Qt6::Widgets Qt6::Test GTest::gtest)

vellorin_add_test(drive_list_test
    SOURCES drive_list_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(folder_list_test
    SOURCES folder_list_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)
