/*
 * Wraps another FileSystem and forwards each call unchanged; copyFile alone also updates the two
 * atomic totals that filesCopied and bytesCopied read.
 */
#include "cli/counting_file_system.h"

#include <utility>

namespace vellorin::cli {

// The wrapped file system is held by reference, so it must outlive this object. An empty fileSize
// is allowed.
CountingFileSystem::CountingFileSystem(platform::FileSystem& files,
                                       std::function<std::uint64_t(std::string_view)> fileSize)
    : files_(files), fileSize_(std::move(fileSize)) {}

std::vector<platform::DriveInfo> CountingFileSystem::drives() const {
    return files_.drives();
}

bool CountingFileSystem::fileExists(std::string_view path) const {
    return files_.fileExists(path);
}

bool CountingFileSystem::isPlainFile(std::string_view path) const {
    return files_.isPlainFile(path);
}

std::string CountingFileSystem::existingFolder(std::string_view path) const {
    return files_.existingFolder(path);
}

std::vector<std::string> CountingFileSystem::subfolders(std::string_view folder) const {
    return files_.subfolders(folder);
}

std::vector<std::string> CountingFileSystem::listPlainFiles(std::string_view folder) const {
    return files_.listPlainFiles(folder);
}

void CountingFileSystem::copyFile(std::string_view source, std::string_view target) {
    files_.copyFile(source, target);
    // Reached only if the copy did not throw, so a failed copy leaves both totals alone. The size
    // is that of the finished target, or 0 without a fileSize_. A reader on another thread may see
    // the bytes before the file is counted.
    bytes_copied_ += fileSize_ ? fileSize_(target) : 0;
    ++files_copied_;
}

void CountingFileSystem::createFolder(std::string_view path) {
    files_.createFolder(path);
}

void CountingFileSystem::writeFile(std::string_view path, std::string_view bytes) {
    files_.writeFile(path, bytes);
}

void CountingFileSystem::removeFile(std::string_view path) {
    files_.removeFile(path);
}

void CountingFileSystem::flushToDisk(std::string_view path) {
    files_.flushToDisk(path);
}

}  // namespace vellorin::cli
