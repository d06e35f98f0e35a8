# The main window and its two sides, relative to src/ui.
set(VELLORIN_UI_MAIN_WINDOW_SOURCES
)
