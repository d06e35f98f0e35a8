// The main window's three file methods: CopyFile, CreateNewDirectory and FileExists.
//
// CopyFile copies the plain files of a folder and of every visible folder below it, one box per
// failed file or left-out folder in the order of the listing, and tells its copy listener (when it
// has one) of every file put in place. The files are copied by a small pool of threads while the
// calling thread reports their outcomes and lets the window process pending events at least every
// 10 ms (and after every box); closing the window ends the copy between two files.
// CreateNewDirectory creates every missing level of a path and never reports anything. FileExists
// is the OF_EXIST probe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/copy_listener.h"
#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin {

// Thrown out of CopyFile when the user closed the main window while it copied; the operation
// that called it ends at once, between two files. Not a std::exception on purpose: the traps
// that turn failures into boxes catch std::exception, and an abandon must pass through them all
// to Operations::actionClicked, the one place that expects it.
struct OperationAbandoned {};

// What one CopyFile call left behind, in listing order, each with its path below the source
// folder ("12345678\history.dat"), each one also told in its own box: the listed files it did
// not copy, those among them that kept changing while they were copied, and the folders below
// the source that it left out whole.
struct CopyReport {
    std::vector<std::string> notCopied;
    std::vector<std::string> changed;
    std::vector<platform::FolderNotCopied> foldersNotCopied;
    // The files in place, each with the SHA-256 of the bytes copied, in listing order.
    std::vector<std::pair<std::string, platform::Sha256Digest>> copied;
    // A whole-folder copy in which a file failed: none of its files replaced the earlier ones.
    bool keptEarlier = false;
    // A whole-folder copy whose files went in place before their flush: the copy, kept for
    // ReadBackPlaced once the operation has flushed the medium.
    std::unique_ptr<platform::FolderCopy> unchecked;
};

// What a CopyFile call asks beyond copying: the bits the files get, and whether the folder's
// files take their places together (platform::WholeFolder says how they are checked first).
struct CopyOptions {
    platform::CopyModes modes = platform::CopyModes::FromSource;
    std::optional<platform::WholeFolder> whole;
};

class FileMethods {
public:
    // `stopRequested`, when given, is asked after every file and every round of pending events;
    // `listener`, when given, hears every file copied.
    FileMethods(platform::FileSystem& files, UserDialogs& dialogs,
                std::function<bool()> stopRequested = {}, CopyListener* listener = nullptr);

    // Copies every plain file in SrcDir and in the visible folders below it into the same place
    // below TrgtDir, replacing files of the same name and making the folders that are missing.
    // A failed file: beep, then a critical box titled "Error copying the file " + its path below
    // SrcDir with the error's standard description; the loop goes on. A folder below SrcDir that
    // cannot be read or made: the same, titled "Error copying the folder " + its path. A file
    // whose name differs only in case from one this call already copied into the same folder is
    // not copied (58, "File already exists"): it would replace that copy. NumFiles ends as the
    // number of files copied; the report names the files that were not. A listing failure (a drive
    // that is not ready: 52) passes to the caller as a platform::RuntimeError. Throws
    // OperationAbandoned when stopRequested() turns true. The files get the bits `options`
    // says. A whole-folder copy puts its files in place only once all are ready and checked,
    // and none of them when one failed (the report says the folder kept its earlier files).
    CopyReport CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles,
                        const CopyOptions& options = {});

    // CopyFile in two steps, so that the copies of several folders may run side by side while
    // their outcomes are reported folder after folder: StartCopy takes the listing and starts
    // the pool copying (a listing failure passes to the caller here), FinishCopy reports and
    // ends it as CopyFile does. A started copy that is dropped unfinished stops between two
    // files and keeps nothing it held back.
    class StartedCopy;
    std::unique_ptr<StartedCopy> StartCopy(std::string SrcDir, std::string TrgtDir,
                                           const CopyOptions& options = {});
    CopyReport FinishCopy(StartedCopy& started, std::int16_t& NumFiles);

    // After the operation's flush, the files of the copies that wait for it
    // (CopyReport::unchecked), all copies at the same time: reads them back and puts those that
    // replace earlier files in place (platform::FolderCopy::readBackPlaced). Each file that is
    // damaged or cannot be put in place gets its box as in CopyFile, copy after copy in their
    // order. One report per copy, naming those files; a copy none of whose files stayed says it
    // kept its earlier files. An empty report for a copy whose files are all whole and in place.
    std::vector<CopyReport> ReadBackPlaced(const std::vector<platform::FolderCopy*>& copies);

    // Creates every level of DirName below its drive root, from the top; failures are skipped
    // silently. Appends "\" to the caller's string when it lacks one.
    void CreateNewDirectory(std::string& DirName);

    // False only when the file is not there in a folder that is there.
    bool FileExists(std::string_view FileName) const;

    platform::FileSystem& files() { return files_; }

private:
    class CopyRun;
    void reportFailure(const std::string& title, const std::string& description);

    platform::FileSystem& files_;
    UserDialogs& dialogs_;
    std::function<bool()> stopRequested_;
    CopyListener* listener_;
};

// A copy whose pool runs: its listing, whether it holds its folder whole, and its run. The run
// is the last member, so that its pool has stopped before the copy it works on goes.
class FileMethods::StartedCopy {
public:
    StartedCopy(FileMethods& methods, std::unique_ptr<platform::FolderCopy> copy, bool whole);
    ~StartedCopy();
    StartedCopy(const StartedCopy&) = delete;
    StartedCopy& operator=(const StartedCopy&) = delete;

    // The files the listing found.
    std::size_t files() const;

private:
    friend class FileMethods;
    CopyReport finish(std::int16_t& NumFiles);

    std::unique_ptr<platform::FolderCopy> copy_;
    bool whole_;
    std::unique_ptr<CopyRun> run_;
};

}  // namespace vellorin
