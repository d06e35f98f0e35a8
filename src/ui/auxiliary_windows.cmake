# The new-folder dialog, the Help menu and its windows, the About window, relative to src/ui.
set(VELLORIN_UI_AUXILIARY_SOURCES
)
