# Controls, the user-dialog seam and the greeting window, relative to src/ui.
set(VELLORIN_UI_CONTROLS_SOURCES
    drive_list.cpp
    folder_list.cpp
    frm_welcome.cpp
    guarded_application.cpp
    qt_user_interface.cpp
)
