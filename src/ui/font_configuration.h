// The desktop's font configuration, read ahead. fontconfig reads its configuration files (those
// of /etc/fonts and the user's) the first time a font is needed, and on a Debian desktop that
// takes several milliseconds, longer than the connection to the display. Read on a thread of its
// own while the application connects, it is ready when the first window needs its fonts.
#pragma once

namespace vellorin::ui {

// Starts the read on a thread of its own (unless one runs already) and waits for it when
// destroyed. Make it before the QGuiApplication.
class FontConfigurationReadAhead {
public:
    FontConfigurationReadAhead();
    ~FontConfigurationReadAhead();
    FontConfigurationReadAhead(const FontConfigurationReadAhead&) = delete;
    FontConfigurationReadAhead& operator=(const FontConfigurationReadAhead&) = delete;
};

// Returns once a read that was started has finished; at once when none runs.
void waitForFontConfiguration();

}  // namespace vellorin::ui
