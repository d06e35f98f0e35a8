# GUI tests (vellorin_add_test).
find_package(Qt6 REQUIRED COMPONENTS Test)

# The main window on temporary prefixes, driven through clicks, keys and menu entries.
vellorin_add_test(frm_vellorin_test
    SOURCES
        frm_vellorin_pages_test.cpp
        frm_vellorin_selection_test.cpp
        frm_vellorin_icq_side_test.cpp
        frm_vellorin_backup_side_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support Qt6::Test)

# A whole backup and a whole restore through the real main window.
vellorin_add_test(backup_restore_flow_test
    SOURCES backup_restore_flow_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support Qt6::Test)

# Every window looked over control by control: captions, frames, accessible names.
vellorin_add_test(window_survey_test
    SOURCES window_survey_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support Qt6::Test)

# The whole window while a backup runs on a slow medium: answering, progress, Exit.
vellorin_add_test(responsive_window_test
    SOURCES responsive_window_test.cpp
    LIBS vellorin_ui vellorin_gui_test_support Qt6::Test)
