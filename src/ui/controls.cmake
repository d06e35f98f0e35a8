# Controls, the user-dialog seam and the greeting window, relative to src/ui.
set(VELLORIN_UI_CONTROLS_SOURCES
)
