# GUI tests of the new-folder dialog, the Help menu and its windows, and the About window.
find_package(Qt6 REQUIRED COMPONENTS Test)

set(VELLORIN_AUXILIARY_TEST_LIBS vellorin_ui vellorin_gui_test_support Qt6::Widgets Qt6::Test)
vellorin_add_test(frm_new_folder_test SOURCES frm_new_folder_test.cpp LIBS ${VELLORIN_AUXILIARY_TEST_LIBS})
vellorin_add_test(help_menu_test SOURCES help_menu_test.cpp LIBS ${VELLORIN_AUXILIARY_TEST_LIBS})
vellorin_add_test(frm_about_test SOURCES frm_about_test.cpp LIBS ${VELLORIN_AUXILIARY_TEST_LIBS})
