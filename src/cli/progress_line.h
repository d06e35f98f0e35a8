// The progress line on a terminal: the operation's current step and the files and bytes copied
// so far, redrawn in place on standard error, at most a few times a second. Nothing is drawn
// when the stream is not a terminal, so a log or a timer's journal holds only the boxes.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace vellorin::cli {

class ProgressLine {
public:
    // `enabled` is whether `out` is a terminal.
    ProgressLine(std::ostream& out, bool enabled);

    // A new step: its caption ("Copying Bookmarks..."), drawn at once.
    void setStep(std::string caption);

    // The totals so far; drawn when the last drawing is old enough.
    void setCounts(std::uint64_t files, std::uint64_t bytes);

    // Removes the line, so that the next text starts on a clean line.
    void clear();

    // "12 files, 3.4 MB" as the line shows it.
    static std::string countsText(std::uint64_t files, std::uint64_t bytes);

private:
    void draw();

    std::ostream& out_;
    bool enabled_;
    bool shown_ = false;
    std::string step_;
    std::uint64_t files_ = 0;
    std::uint64_t bytes_ = 0;
    std::chrono::steady_clock::time_point drawn_{};
};

}  // namespace vellorin::cli
