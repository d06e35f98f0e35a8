// The backup set: a folder "Vellorin" inside the save folder, holding the numbered folders "1"
// to "5" and the information file "Vellorin.txt", whose presence alone marks a backup set.
//
// The set folder S is the save folder joined with "Vellorin" by the root test over the drive
// letters A to N; S never ends in a backslash. The information file is 22 lines of Windows-1252
// text, every line ended by CR LF, written anew by every backup.
#pragma once

#include <string>
#include <string_view>

#include "engine/file_names.h"
#include "platform/file_system.h"

namespace vellorin {

// S for the save folder P: "D:\" gives "D:\Vellorin", "D:\Data" gives "D:\Data\Vellorin", a
// root after N keeps a doubled backslash ("O:\\Vellorin").
std::string backupSetFolder(std::string_view saveFolder);

// The information file's bytes for the set folder S, in the ANSI code page.
std::string informationFileBytes(std::string_view setFolder);

// Writes S + "\Vellorin.txt", replacing any earlier file; the file is closed on every path.
// Throws platform::RuntimeError when it cannot be written.
void writeInformationFile(platform::FileSystem& files, std::string_view setFolder);

}  // namespace vellorin
