# The main window and its two sides, relative to src/ui.
set(VELLORIN_UI_MAIN_WINDOW_SOURCES
    frm_vellorin.cpp
    main_window_layout.cpp
    selection_coupling.cpp
    icq_side.cpp
    backup_side.cpp
    registry_path_value.cpp
    banner_pictures.cpp
    operation_progress_bar.cpp
    qt_interface_thread.cpp
)
