/*
 * Keeps one status line at the cursor, made of a step caption and a progress text, and redraws it
 * in place with a carriage return and the terminal's erase-to-end-of-line sequence. setStep and
 * setProgress store their half and redraw, while printLine puts a permanent line above it. shown_
 * records whether the line is on the screen now, so erasing happens only when there is something
 * to erase.
 */
#include "cli/progress_line.h"

#include <cstdio>
#include <utility>

#include "platform/translation.h"

namespace vellorin::cli {

std::string bytesText(std::uint64_t bytes) {
    const char* units[] = {"", "kB", "MB", "GB", "TB"};
    double value = double(bytes);
    std::size_t unit = 0;
    // Units step by 1000: 1234567 is divided twice and shows as "1.2 MB". The second test stops at
    // TB, so larger values just grow there.
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    if (unit == 0)
        return platform::translate("ProgressLine", "%n byte(s)", nullptr, bytes);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

ProgressLine::ProgressLine(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

void ProgressLine::setStep(std::string caption) {
    step_ = std::move(caption);
    draw();
}

void ProgressLine::setProgress(const OperationProgress::Snapshot& progress) {
    std::string text = progressText(progress);
    // Snapshots that read the same cause no output, so frequent calls do not make the line
    // flicker.
    if (text == progress_)
        return;
    progress_ = std::move(text);
    // Without a caption the text is only stored; the next setStep draws it.
    if (!step_.empty())
        draw();
}

void ProgressLine::clear() {
    // Emptying the caption first keeps a later setProgress or printLine from drawing the line
    // again.
    step_.clear();
    if (!shown_)
        return;
    out_ << "\r\033[K" << std::flush;
    shown_ = false;
}

void ProgressLine::printLine(const std::string& line) {
    if (shown_)
        out_ << "\r\033[K";
    out_ << line << std::endl;
    // The cursor now stands on a fresh line where nothing is drawn yet. The line itself is printed
    // even when the status line is disabled.
    shown_ = false;
    if (!step_.empty())
        draw();
}

std::string ProgressLine::progressText(const OperationProgress::Snapshot& progress) {
    using Phase = OperationProgress::Phase;
    if (progress.phase == Phase::Idle || progress.phase == Phase::Preparing)
        return {};
    std::string text;
    // A total of zero counts as unknown, and only the amount done is told. Files and bytes are
    // judged separately.
    if (progress.filesTotal > 0)
        text = platform::withArguments(
            platform::translate("ProgressLine", "%1 of %n file(s), ", nullptr, progress.filesTotal),
            {std::to_string(progress.filesDone)});
    else
        text = platform::translate("ProgressLine", "%n file(s), ", nullptr, progress.filesDone);
    if (progress.bytesTotal > 0)
        text += platform::withArguments(
            platform::translate("ProgressLine", "%1 of %2"),
            {bytesText(progress.bytesDone), bytesText(progress.bytesTotal)});
    else
        text += bytesText(progress.bytesDone);
    if (progress.phase == Phase::Flushing)
        text += platform::translate("ProgressLine", ", writing to the disk");
    return text;
}

void ProgressLine::draw() {
    if (!enabled_)
        return;
    out_ << "\r\033[K" << step_;
    if (!progress_.empty())
        out_ << "  " << progress_;
    // The line has no newline, so without the flush it could stay in the stream's buffer.
    out_ << std::flush;
    shown_ = true;
}

}  // namespace vellorin::cli
