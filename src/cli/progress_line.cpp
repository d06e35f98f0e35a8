#include "cli/progress_line.h"

#include <cstdio>
#include <utility>

namespace vellorin::cli {

namespace {

std::string bytesText(std::uint64_t bytes) {
    const char* units[] = {"bytes", "kB", "MB", "GB", "TB"};
    double value = double(bytes);
    std::size_t unit = 0;
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    if (unit == 0)
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    else
        std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}

void ProgressLine::setStep(std::string caption) {
    step_ = std::move(caption);
    draw();
}

void ProgressLine::setProgress(const OperationProgress::Snapshot& progress) {
    std::string text = progressText(progress);
    if (text == progress_)
        return;
    progress_ = std::move(text);
    if (!step_.empty())
        draw();
}

void ProgressLine::clear() {
    step_.clear();
    if (!shown_)
        return;
    out_ << "\r\033[K" << std::flush;
    shown_ = false;
}

std::string ProgressLine::progressText(const OperationProgress::Snapshot& progress) {
    using Phase = OperationProgress::Phase;
    if (progress.phase == Phase::Idle || progress.phase == Phase::Preparing)
        return {};
    std::string text = std::to_string(progress.filesDone);
    if (progress.filesTotal > 0)
        text += " of " + std::to_string(progress.filesTotal);
    text += progress.filesDone == 1 && progress.filesTotal == 0 ? " file, " : " files, ";
    text += bytesText(progress.bytesDone);
    if (progress.bytesTotal > 0)
        text += " of " + bytesText(progress.bytesTotal);
    if (progress.phase == Phase::Flushing)
        text += ", writing to the disk";
    return text;
}

void ProgressLine::draw() {
    if (!enabled_)
        return;
    out_ << "\r\033[K" << step_;
    if (!progress_.empty())
        out_ << "  " << progress_;
    out_ << std::flush;
    shown_ = true;
}

}  // namespace vellorin::cli
