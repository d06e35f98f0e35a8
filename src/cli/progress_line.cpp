#include "cli/progress_line.h"

#include <cstdio>
#include <utility>

namespace vellorin::cli {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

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

void ProgressLine::setCounts(std::uint64_t files, std::uint64_t bytes) {
    if (files == files_ && bytes == bytes_)
        return;
    files_ = files;
    bytes_ = bytes;
    if (std::chrono::steady_clock::now() - drawn_ >= kRedrawInterval)
        draw();
}

void ProgressLine::clear() {
    if (!shown_)
        return;
    out_ << "\r\033[K" << std::flush;
    shown_ = false;
}

std::string ProgressLine::countsText(std::uint64_t files, std::uint64_t bytes) {
    return std::to_string(files) + (files == 1 ? " file, " : " files, ") + bytesText(bytes);
}

void ProgressLine::draw() {
    if (!enabled_)
        return;
    out_ << "\r\033[K" << step_ << "  " << countsText(files_, bytes_) << std::flush;
    shown_ = true;
    drawn_ = std::chrono::steady_clock::now();
}

}  // namespace vellorin::cli
