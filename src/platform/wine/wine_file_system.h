// FileSystem on a Wine prefix: drive letters from dosdevices/, Windows paths resolved onto the
// host's files the way Wine resolves them (each component matched exactly first, then without
// regard to case; ".." at a root stays there; a path without a drive letter is on drive C).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/file_system.h"
#include "platform/wine/file_descriptor.h"
#include "platform/wine/prefix.h"

namespace vellorin::platform {

class FileWrites;
class FolderIndex;

class WineFileSystem : public FileSystem {
public:
    // `writes` are the writing steps of every copy (the kernel's unless a test injects faults).
    explicit WineFileSystem(Prefix prefix, std::shared_ptr<FileWrites> writes = {});

    // The host path a Windows path resolves to; components that do not exist are kept as
    // given. Throws 52 for a bad name, 68 when the drive is missing or not ready.
    std::filesystem::path hostPath(std::string_view windowsPath) const;

    std::vector<DriveInfo> drives() const override;
    std::optional<std::string> windowsPathOf(std::string_view hostPath) const override;
    bool fileExists(std::string_view path) const override;
    bool isPlainFile(std::string_view path) const override;
    std::string existingFolder(std::string_view path) const override;
    std::vector<std::string> subfolders(std::string_view folder) const override;
    std::vector<std::string> listPlainFiles(std::string_view folder) const override;
    std::unique_ptr<FolderCopy> openFolderCopy(std::string_view source,
                                               std::string_view target) override;
    FolderTally tallyPlainFiles(std::string_view folder) const override;
    std::optional<std::uint64_t> freeBytes(std::string_view folder) const override;
    void createFolder(std::string_view path) override;
    void writeFile(std::string_view path, std::string_view bytes) override;
    std::string readFile(std::string_view path) const override;
    Sha256Digest digestFromMedium(std::string_view path) const override;
    std::optional<std::int64_t> modificationTime(std::string_view path) const override;
    std::int64_t modificationTimeStep(std::string_view folder) const override;
    void renameFile(std::string_view from, std::string_view to) override;
    void removeFile(std::string_view path) override;
    std::unique_ptr<FolderHold> tryHoldFolder(std::string_view path) override;
    void removeFolder(std::string_view path) override;
    void removeTree(std::string_view path) override;
    void flushToDisk(std::string_view path) override;

private:
    // The open file `path`, for reading; throws as readFile.
    FileDescriptor openForReading(std::string_view path) const;
    // removeFile's work; a medium that went away meanwhile fails it without naming its drive.
    void removeExistingFile(std::string_view path);

    Prefix prefix_;
    // Folder contents remembered for case-insensitive matching (see folder_index.h).
    std::shared_ptr<FolderIndex> index_;
    std::shared_ptr<FileWrites> writes_;
};

}  // namespace vellorin::platform
