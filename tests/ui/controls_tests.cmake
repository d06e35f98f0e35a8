# GUI tests (vellorin_add_test).
find_package(Qt6 REQUIRED COMPONENTS Test)

# What GUI tests share (tests/support/gui_test_support.h) and their main(), which creates the
# QApplication. An object library, so its main() is always the one linked.
add_library(vellorin_gui_test_support OBJECT
    ${PROJECT_SOURCE_DIR}/tests/support/gui_test_support.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp
)
target_include_directories(vellorin_gui_test_support PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(vellorin_gui_test_support PUBLIC vellorin_ui Qt6::Widgets Qt6::Test GTest::gtest)

vellorin_add_test(drive_list_test
    SOURCES drive_list_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(folder_list_test
    SOURCES folder_list_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(dialog_font_test
    SOURCES dialog_font_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(fitted_font_test
    SOURCES fitted_font_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(frm_welcome_test
    SOURCES frm_welcome_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

# Runs on a GuardedApplication of its own, so it brings its own main().
vellorin_add_test(event_guard_test
    SOURCES event_guard_test.cpp ${PROJECT_SOURCE_DIR}/tests/support/gui_test_support.cpp
    LIBS vellorin_ui Qt6::Test)
target_include_directories(event_guard_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)

vellorin_add_test(qt_user_interface_test
    SOURCES qt_user_interface_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support)

vellorin_add_test(startup_test
    SOURCES startup_test.cpp
    LIBS vellorin_app vellorin_gui_test_support)
target_compile_definitions(startup_test PRIVATE VELLORIN_PROGRAM="$<TARGET_FILE:vellorin>")
add_dependencies(startup_test vellorin)
