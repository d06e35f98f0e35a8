# The new-folder dialog, the Help menu and its windows, the About window, relative to src/ui.
set(VELLORIN_UI_AUXILIARY_SOURCES
    about_banner.cpp
    frm_about.cpp
    frm_help_backup.cpp
    frm_help_me.cpp
    frm_help_restore.cpp
    frm_new_folder.cpp
    help_menu.cpp
    help_text_window.cpp
    help_texts.cpp
    program_icon.cpp
)
