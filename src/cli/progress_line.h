// The progress line on a terminal: the operation's current step and the files and bytes copied
// so far of the total, redrawn in place on standard error. Nothing is drawn when the stream is
// not a terminal, so a log or a timer's journal holds only the boxes.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/operation_progress.h"

namespace vellorin::cli {

// A size as the command line shows it: "512 bytes", "3.4 kB", "10.2 MB".
std::string bytesText(std::uint64_t bytes);

class ProgressLine {
public:
    // `enabled` is whether `out` is a terminal.
    ProgressLine(std::ostream& out, bool enabled);

    // A new step: its caption ("Copying Bookmarks..."), drawn at once.
    void setStep(std::string caption);

    // How far the operation is; drawn when it changed.
    void setProgress(const OperationProgress::Snapshot& progress);

    // Removes the line, so that the next text starts on a clean line.
    void clear();

    // Writes `line` on a line of its own (also where no progress is drawn), the progress line
    // drawn again below it.
    void printLine(const std::string& line);

    // "12 of 40 files, 3.4 MB of 10.2 MB" as the line shows it ("12 files, 3.4 MB" while no
    // total is known), and the flush's note.
    static std::string progressText(const OperationProgress::Snapshot& progress);

private:
    void draw();

    std::ostream& out_;
    bool enabled_;
    bool shown_ = false;
    std::string step_;
    std::string progress_;
};

}  // namespace vellorin::cli
