// A FileSystem that passes every call to another and counts the files it copied and their
// bytes, for the command line's progress line. The counts may be read from any thread while
// copies run.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/file_system.h"

namespace vellorin::cli {

class CountingFileSystem : public platform::FileSystem {
public:
    // `fileSize` gives the size of a copied file by its Windows path (0 when it cannot tell).
    CountingFileSystem(platform::FileSystem& files,
                       std::function<std::uint64_t(std::string_view)> fileSize);

    std::uint64_t filesCopied() const { return files_copied_.load(); }
    std::uint64_t bytesCopied() const { return bytes_copied_.load(); }

    std::vector<platform::DriveInfo> drives() const override;
    bool fileExists(std::string_view path) const override;
    bool isPlainFile(std::string_view path) const override;
    std::string existingFolder(std::string_view path) const override;
    std::vector<std::string> subfolders(std::string_view folder) const override;
    std::vector<std::string> listPlainFiles(std::string_view folder) const override;
    void copyFile(std::string_view source, std::string_view target) override;
    void createFolder(std::string_view path) override;
    void writeFile(std::string_view path, std::string_view bytes) override;
    void removeFile(std::string_view path) override;
    void flushToDisk(std::string_view path) override;

private:
    platform::FileSystem& files_;
    std::function<std::uint64_t(std::string_view)> fileSize_;
    std::atomic<std::uint64_t> files_copied_{0};
    std::atomic<std::uint64_t> bytes_copied_{0};
};

}  // namespace vellorin::cli
