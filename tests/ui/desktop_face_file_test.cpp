// Whether fontconfig's configuration holds a file as the only face of its name, on small
// configurations of real font files.
#include "ui/desktop_face_file.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vellorin::ui {
namespace {

namespace fs = std::filesystem;

const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kDejaVuBook = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kLiberationRegular =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// While it lives, fontconfig's current configuration holds `files` and nothing else.
class OnlyTheseFonts {
public:
    // Takes a reference to the current configuration before it is replaced, so that it stays alive
    // for the destructor to put back.
    explicit OnlyTheseFonts(const std::vector<std::string>& files)
        : previous_(FcConfigReference(nullptr)) {
        // A newly created configuration has read no configuration files and holds no fonts, so the
        // files added below are its only ones.
        FcConfig* config = FcConfigCreate();
        for (const std::string& file : files)
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
        FcConfigSetCurrent(config);
        // Drops the creator's reference; the configuration lives on through the one that
        // FcConfigSetCurrent took.
        FcConfigDestroy(config);
    }
    ~OnlyTheseFonts() {
        // The old configuration must be current again before the constructor's reference to it is
        // given up.
        FcConfigSetCurrent(previous_);
        FcConfigDestroy(previous_);
    }
    // A copy would release the single reference in previous_ a second time.
    OnlyTheseFonts(const OnlyTheseFonts&) = delete;
    OnlyTheseFonts& operator=(const OnlyTheseFonts&) = delete;

private:
    FcConfig* previous_;
};

// A second path to `file`: another file of the same face, as far as fontconfig can tell.
class SecondPath {
public:
    explicit SecondPath(const std::string& file) {
        std::string pattern = (fs::temp_directory_path() / "vellorin-faces-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        // The link keeps the font's file name and differs only in its folder, so the two paths
        // never compare equal.
        path_ = (fs::path(folder_) / fs::path(file).filename()).string();
        fs::create_symlink(file, path_);
    }
    // remove_all deletes the link itself and does not follow it, so the installed font stays.
    ~SecondPath() { fs::remove_all(folder_); }
    SecondPath(const SecondPath&) = delete;
    SecondPath& operator=(const SecondPath&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

TEST(DesktopFaceFile, OnlyTheOneFileOfTheFaceCounts) {
    for (const std::string& file : {kDejaVuBold, kDejaVuBook, kLiberationRegular})
        if (!fs::exists(file))
            GTEST_SKIP() << file << " is not installed";
    const FaceName dejaVuBold{"DejaVu Sans", true, false};
    // Must outlive the loop below, since its destructor deletes the link that two of the cases
    // load.
    const SecondPath copy(kDejaVuBold);
    struct Case {
        const char* what;
        std::vector<std::string> files;
        FaceName face;
        bool held;
    };
    // The answer is true only if the configuration holds kDejaVuBold under that very path and no
    // other file has the same face. With copy beside it there are two files of the face, and with
    // copy alone the path asked for is absent, so both give false.
    const Case cases[] = {
        {"the one file of the face", {kDejaVuBold}, dejaVuBold, true},
        {"beside the family's other weight", {kDejaVuBold, kDejaVuBook}, dejaVuBold, true},
        {"beside another family", {kLiberationRegular, kDejaVuBold}, dejaVuBold, true},
        {"a second file of the same face", {kDejaVuBold, copy.path()}, dejaVuBold, false},
        {"the face is in another file only", {copy.path()}, dejaVuBold, false},
        {"the family lacks that weight", {kDejaVuBook}, dejaVuBold, false},
        {"the file holds another slant", {kDejaVuBold}, {"DejaVu Sans", true, true}, false},
        {"no fonts at all", {}, dejaVuBold, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew on each pass and undone at its end, so no case sees the fonts of the one
        // before.
        const OnlyTheseFonts fonts(c.files);
        EXPECT_EQ(desktopHoldsOnlyFile(c.face, kDejaVuBold.c_str()), c.held);
    }
}

}  // namespace
}  // namespace vellorin::ui
