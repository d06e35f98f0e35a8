# Controls, the user-dialog seam, the greeting window and what every window draws with, relative
# to src/ui.
set(VELLORIN_UI_CONTROLS_SOURCES
    dialog_font.cpp
    drive_list.cpp
    etched_panel.cpp
    fitted_font.cpp
    folder_list.cpp
    frm_welcome.cpp
    guarded_application.cpp
    qt_user_interface.cpp
    twip_geometry.cpp
    window_placement.cpp
    windows_frame.cpp
    windows_system_colors.cpp
)
