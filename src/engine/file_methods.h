// The main window's three file methods: CopyFile, CreateNewDirectory and FileExists.
//
// CopyFile copies the plain files of one folder level, one box per failed file in the order of
// the listing. The files are copied by a small pool of threads while the calling thread reports
// their outcomes and lets the window process pending events at least every 10 ms (and after
// every box); closing the window ends the copy between two files. CreateNewDirectory creates every
// missing level of a path and never reports anything. FileExists is the OF_EXIST probe.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/user_dialogs.h"
#include "platform/file_system.h"

namespace vellorin {

// Thrown out of CopyFile when the user closed the main window while it copied; the operation
// that called it ends at once, between two files.
struct OperationAbandoned {};

class FileMethods {
public:
    // `stopRequested`, when given, is asked after every round of pending events.
    FileMethods(platform::FileSystem& files, UserDialogs& dialogs,
                std::function<bool()> stopRequested = {});

    // Copies every plain file directly in SrcDir into TrgtDir, replacing files of the same name.
    // A failed file: beep, then a critical box titled "Error copying the file " + name with the
    // error's standard description; the loop goes on. NumFiles ends as the number of files
    // copied. A listing failure (a drive that is not ready: 52) passes to the caller as a
    // platform::RuntimeError. Throws OperationAbandoned when stopRequested() turns true.
    void CopyFile(std::string SrcDir, std::string TrgtDir, std::int16_t& NumFiles);

    // Creates every level of DirName below its drive root, from the top; failures are skipped
    // silently. Appends "\" to the caller's string when it lacks one.
    void CreateNewDirectory(std::string& DirName);

    // False only when the file is not there in a folder that is there.
    bool FileExists(std::string_view FileName) const;

    platform::FileSystem& files() { return files_; }

private:
    class CopyRun;
    void reportFailure(const std::string& name, const std::string& description);

    platform::FileSystem& files_;
    UserDialogs& dialogs_;
    std::function<bool()> stopRequested_;
};

}  // namespace vellorin
