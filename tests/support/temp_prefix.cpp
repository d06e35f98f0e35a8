/*
 * Builds a throwaway drive tree in the system's temporary folder: each disk is a folder
 * drive_<letter> in the root, and dosdevices holds a relative link to it under the drive's letter.
 * The link is made once, when the drive is added. Inserting or ejecting a disk later creates or
 * deletes only the folder behind the link, so all of these calls take its name from diskFolder.
 */
#include "temp_prefix.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vellorin::testing {

namespace {

fs::path makeTempFolder() {
    // mkdtemp replaces the X's in this buffer, so pattern holds the real folder name only after
    // the call.
    std::string pattern = (fs::temp_directory_path() / "vellorin-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

fs::path driveLink(const fs::path& root, char letter) {
    return root / "dosdevices" / (std::string(1, letter) + ":");
}

fs::path diskFolder(const fs::path& root, char letter) {
    return root / (std::string("drive_") + letter);
}

}  // namespace

TempPrefix::TempPrefix() : root_(makeTempFolder()) {
    fs::create_directories(root_ / "drive_c");
    fs::create_directories(root_ / "dosdevices");
    fs::create_directory_symlink("../drive_c", driveLink(root_, 'c'));
}

TempPrefix::~TempPrefix() {
    // The error_code overload keeps a failed removal from throwing, which in a destructor would
    // end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

fs::path TempPrefix::addDrive(char letter, std::string_view label) {
    fs::path target = diskFolder(root_, letter);
    fs::create_directories(target);
    // The link's text is relative to dosdevices, so 'd' gives ../drive_d. Adding a letter twice
    // throws here, as the link already exists.
    fs::create_directory_symlink(fs::path("..") / target.filename(), driveLink(root_, letter));
    if (!label.empty())
        writeFile(target / ".windows-label", std::string(label) + "\n");
    return target;
}

fs::path TempPrefix::addEmptyDrive(char letter) {
    fs::path target = diskFolder(root_, letter);
    fs::create_directory_symlink(fs::path("..") / target.filename(), driveLink(root_, letter));
    return target;
}

void TempPrefix::insertDisk(char letter) {
    fs::create_directories(diskFolder(root_, letter));
}

void TempPrefix::ejectDisk(char letter) {
    fs::remove_all(diskFolder(root_, letter));
}

fs::path TempPrefix::writeFile(const fs::path& hostPath, std::string_view content) {
    fs::create_directories(hostPath.parent_path());
    std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("cannot write " + hostPath.string());
    return hostPath;
}

std::string TempPrefix::readFile(const fs::path& hostPath) const {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(hostPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempPrefix::openToOtherUsers() {
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace vellorin::testing
