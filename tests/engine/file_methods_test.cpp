// CopyFile, CreateNewDirectory and FileExists on a real temporary prefix.
#include "engine/file_methods.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/wine/wine_file_system.h"
#include "recording_dialogs.h"
#include "temp_prefix.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;
using testing::RecordingDialogs;
using testing::TempPrefix;

// The real file system, recording every folder creation it is asked for; `afterListing` runs
// once a copy's listing is taken, before its first file, as another program would.
class FolderRecordingFileSystem : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    // The path is noted before the real call, so an attempt stays in the list even if that call
    // throws.
    void createFolder(std::string_view path) override {
        attempts.emplace_back(path);
        WineFileSystem::createFolder(path);
    }
    // The hook runs between the real listing and the return to the caller. A file deleted there is
    // already among the copy's names, so its absence shows up as a failed file; run before the
    // listing, the hook would just make the listing shorter.
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view source,
                                                         std::string_view target) override {
        auto copy = WineFileSystem::openFolderCopy(source, target);
        if (afterListing)
            afterListing();
        return copy;
    }
    // Paths exactly as they were passed, in call order. Entries pile up until a test clears them.
    std::vector<std::string> attempts;
    std::function<void()> afterListing;
};

class FileMethodsTest : public ::testing::Test {
protected:
    FileMethodsTest() { prefix.addDrive('d'); }

    fs::path host(std::string_view windowsPath) { return files.hostPath(windowsPath); }

    // Looks at one level only: a sub-folder appears as "<dir>", without its content. A missing
    // folder gives the same empty map as an empty one, so a test that cares about the difference
    // must check for the folder itself.
    std::map<std::string, std::string> filesIn(const fs::path& folder) {
        std::map<std::string, std::string> result;
        if (!fs::is_directory(folder))
            return result;
        for (const auto& entry : fs::directory_iterator(folder))
            result[entry.path().filename().string()] =
                entry.is_regular_file() ? prefix.readFile(entry.path()) : "<dir>";
        return result;
    }

    // C:\Icq\NewDB with three plain files, a sub-folder with one and a hidden file.
    void makeSource() {
        const fs::path source = host("C:\\Icq\\NewDB");
        prefix.writeFile(source / "Contacts.dat", "contacts");
        // kPlainFiles repeats these names and contents, so the two must be changed together.
        prefix.writeFile(source / "Contacts.idx", std::string(70000, 'x'));
        prefix.writeFile(source / "Owner.dat", "owner");
        prefix.writeFile(source / "Archive" / "old.dat", "old");
        // Has no entry in kPlainFiles, so a copy that took it along would fail the comparison of
        // the target.
        prefix.writeFile(source / ".hidden", "hidden");
    }

    // Members are initialised in the order they are declared: prefix must come before files, which
    // is built from its path, and files and dialogs before methods, which is built from both.
    TempPrefix prefix;
    FolderRecordingFileSystem files{prefix.prefix()};
    RecordingDialogs dialogs;
    bool stop = false;
    // The lambda reads stop through this at each call, so a change made after construction is
    // seen.
    FileMethods methods{files, dialogs, [this] { return stop; }};
};

// What the copy of makeSource's folder holds at its top.
const std::map<std::string, std::string> kPlainFiles = {
    {"Archive", "<dir>"},
    {"Contacts.dat", "contacts"},
    {"Contacts.idx", std::string(70000, 'x')},
    {"Owner.dat", "owner"},
};

TEST_F(FileMethodsTest, CopyFileCopiesTheWholeFolderWhateverTheTrailingBackslashes) {
    const struct {
        const char* source;
        const char* target;
    } forms[] = {
        {"C:\\Icq\\NewDB", "D:\\Vellorin\\3\\"},
        {"C:\\Icq\\NewDB\\", "D:\\Vellorin\\3"},
        {"C:\\Icq\\NewDB", "D:\\Vellorin\\3"},
        {"C:\\\\Icq\\NewDB\\", "D:\\Vellorin\\3\\"},
    };
    makeSource();
    for (const auto& form : forms) {
        SCOPED_TRACE(std::string(form.source) + " -> " + form.target);
        // Starts each form from an empty target, so files left by the form before cannot make this
        // one pass. The folder has to be made here because CopyFile reports "Path not found" for a
        // target that does not exist.
        fs::remove_all(host("D:\\Vellorin"));
        fs::create_directories(host("D:\\Vellorin\\3"));
        dialogs.pendingEventCalls = 0;
        // A start value that shows whether the count is set or added to: adding four files to -1
        // would give 3, not 4.
        std::int16_t copied = -1;
        methods.CopyFile(form.source, form.target, copied);
        EXPECT_EQ(filesIn(host("D:\\Vellorin\\3")), kPlainFiles);
        EXPECT_EQ(filesIn(host("D:\\Vellorin\\3\\Archive")),
                  (std::map<std::string, std::string>{{"old.dat", "old"}}));
        // Three files at the top and Archive\old.dat below. The folder itself is not counted.
        EXPECT_EQ(copied, 4);
        EXPECT_GE(dialogs.pendingEventCalls, 1);  // at least once, after the last file
        EXPECT_TRUE(dialogs.boxes.empty());
    }
}

// A source that is missing, even with its parent, is treated like an empty one: the count is 0 and
// there is no exception, box or beep.
TEST_F(FileMethodsTest, CopyFileOfAnEmptyOrMissingFolderCopiesNoFile) {
    fs::create_directories(host("C:\\Empty\\Sub\\Deeper"));
    fs::create_directories(host("D:\\Target"));
    for (const char* source : {"C:\\Empty", "C:\\Missing", "C:\\Missing\\Deeper"}) {
        // Not 0, so the check below proves that the call resets the counter even when there is
        // nothing to copy.
        std::int16_t copied = 7;
        methods.CopyFile(source, "D:\\Target", copied);
        EXPECT_EQ(copied, 0) << source;
    }
    // Empty folders are copied as they are.
    EXPECT_EQ(filesIn(host("D:\\Target")), (std::map<std::string, std::string>{{"Sub", "<dir>"}}));
    // The nested empty folder arrives too, although no file in it would have called for its
    // creation.
    EXPECT_EQ(filesIn(host("D:\\Target\\Sub")),
              (std::map<std::string, std::string>{{"Deeper", "<dir>"}}));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(FileMethodsTest, ReadOnlyTargetGivesOneBoxAndTheOthersAreCopied) {
    makeSource();
    const fs::path target = host("D:\\Target");
    prefix.writeFile(target / "Owner.dat", "kept");
    ::chmod((target / "Owner.dat").c_str(), 0444);

    std::int16_t copied = 0;
    const CopyReport report = methods.CopyFile("C:\\Icq\\NewDB", "D:\\Target", copied);

    // Four files are listed and one is refused, which leaves 3. The failure does not end the loop
    // over the others.
    EXPECT_EQ(copied, 3);
    EXPECT_EQ(report.notCopied, std::vector<std::string>{"Owner.dat"});
    MessageBox expected;
    expected.text = "Permission denied";
    expected.icon = MessageIcon::Critical;
    expected.title = "Error copying the file Owner.dat";
    // Compares whole boxes, so the fields not set above must have their default values.
    EXPECT_EQ(dialogs.boxes, std::vector<MessageBox>{expected});
    // The order matters as well as the number: one beep, then the box.
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{"beep", "box:" + expected.title}));
    std::map<std::string, std::string> wanted = kPlainFiles;
    // The old content must survive: a refused copy neither empties nor removes the file that was
    // there.
    wanted["Owner.dat"] = "kept";
    EXPECT_EQ(filesIn(target), wanted);
}

TEST_F(FileMethodsTest, VanishedSourceFileGivesOneBoxAndTheOthersAreCopied) {
    makeSource();
    const fs::path target = host("D:\\Target");
    fs::create_directories(target);
    // Between the listing and the copy, another program deletes one of the files.
    files.afterListing = [&] { fs::remove(host("C:\\Icq\\NewDB\\Owner.dat")); };
    std::int16_t copied = 0;
    const CopyReport report = methods.CopyFile("C:\\Icq\\NewDB", "D:\\Target", copied);

    // The name comes from the listing taken before the deletion, so the file is still reported
    // rather than silently left out.
    EXPECT_EQ(report.notCopied, std::vector<std::string>{"Owner.dat"});
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Error copying the file Owner.dat");
    EXPECT_EQ(dialogs.boxes[0].text, "File not found");
    EXPECT_EQ(copied, 3);
    std::map<std::string, std::string> wanted = kPlainFiles;
    wanted.erase("Owner.dat");
    EXPECT_EQ(filesIn(target), wanted);
}

// CopyFile does not create the target folder. Each of the four files fails on its own, with its
// own beep and box, instead of one error for the whole call.
TEST_F(FileMethodsTest, MissingTargetFolderFailsFileByFile) {
    makeSource();
    std::int16_t copied = 0;
    const CopyReport report = methods.CopyFile("C:\\Icq\\NewDB", "D:\\Nowhere", copied);
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(dialogs.boxes.size(), 4u);
    EXPECT_EQ(dialogs.beeps, 4);
    for (const MessageBox& box : dialogs.boxes)
        EXPECT_EQ(box.text, "Path not found");
    // Named in the order of the listing, as their boxes came, those below by their path.
    EXPECT_EQ(report.notCopied, files.openFolderCopy("C:\\Icq\\NewDB", "D:\\Nowhere")->names());
    // Files in sub-folders are listed after those at the top, and are named by their path relative
    // to the source.
    EXPECT_EQ(report.notCopied.back(), "Archive\\old.dat");
    for (std::size_t i = 0; i < report.notCopied.size(); ++i)
        EXPECT_EQ(dialogs.boxes[i].title, "Error copying the file " + report.notCopied[i]);
}

// A host folder may hold names that differ only in case; on the target, matched without regard
// to case, the second would replace the first copy. It is refused and reported instead.
TEST_F(FileMethodsTest, NameThatDiffersOnlyInCaseNeverReplacesTheCallsOwnCopy) {
    const fs::path source = host("C:\\Icq\\Db");
    prefix.writeFile(source / "Case.dat", "upper");
    prefix.writeFile(source / "case.dat", "lower");
    prefix.writeFile(source / "other.dat", "other");
    fs::create_directories(host("D:\\Set\\1"));
    // The order of the two names depends on the host folder, so the test asks for it instead of
    // assuming one. If the listing is case.dat, other.dat, Case.dat, then first is case.dat and
    // second, the one to be refused, is Case.dat.
    const std::vector<std::string> listed = files.listPlainFiles("C:\\Icq\\Db");
    const auto first = std::find_if(listed.begin(), listed.end(),
                                    [](const std::string& n) { return n != "other.dat"; });
    const std::string second = *first == "Case.dat" ? "case.dat" : "Case.dat";

    std::int16_t copied = 0;
    const CopyReport report = methods.CopyFile("C:\\Icq\\Db", "D:\\Set\\1", copied);

    EXPECT_EQ(copied, 2);
    EXPECT_EQ(report.notCopied, std::vector<std::string>{second});
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "File already exists");
    EXPECT_EQ(dialogs.boxes[0].title, "Error copying the file " + second);
    // The content is read from the source file listed first, which proves that its copy was not
    // overwritten by the second.
    EXPECT_EQ(filesIn(host("D:\\Set\\1")),
              (std::map<std::string, std::string>{{*first, prefix.readFile(source / *first)},
                                                  {"other.dat", "other"}}));

    // A later call is another copy: the same names replace what the first call wrote.
    dialogs.boxes.clear();
    // Again one box, for the second name alone. If files from the earlier call counted as this
    // call's own, all three would be refused and there would be three boxes.
    methods.CopyFile("C:\\Icq\\Db", "D:\\Set\\1", copied);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(FileMethodsTest, ListingOnADriveThatIsNotReadyPassesToTheCaller) {
    prefix.addEmptyDrive('a');
    std::int16_t copied = 0;
    try {
        // The error arises while the folder is being listed, before there is a file to name in a
        // box, so it leaves CopyFile as an exception and no box is shown.
        methods.CopyFile("a:\\Vellorin\\1\\", "C:\\Icq\\Db\\", copied);
        FAIL() << "no error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.number(), platform::err::kBadFileName);
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

// A folder copy of `count` files, f0, f1, ..., that all succeed at once.
class InstantFolderCopy : public platform::FolderCopy {
public:
    explicit InstantFolderCopy(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            names_.push_back("f" + std::to_string(i));
    }
    const std::vector<std::string>& names() const override { return names_; }
    const std::vector<platform::FolderNotCopied>& foldersNotCopied() const override {
        return none_;
    }
    // Calls done before returning, so no copy is ever pending and settle, abandon and recheck have
    // nothing to do.
    void copy(std::size_t index, const Done& done) override { done(index, 0, nullptr); }
    void settle() override {}
    void abandon() override {}
    void recheck() override {}

private:
    std::vector<std::string> names_;
    std::vector<platform::FolderNotCopied> none_;
};

class ManyFiles : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    // Ignores both paths, so the folders named in the test need not exist. 40000 is above 32767,
    // the largest int16 value.
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view,
                                                         std::string_view) override {
        return std::make_unique<InstantFolderCopy>(40000);
    }
};

// The counter saturates: a listing of more files than an int16 counts.
TEST_F(FileMethodsTest, CopyCounterStopsAtItsLargestValue) {
    ManyFiles many{prefix.prefix()};
    FileMethods counting{many, dialogs};
    std::int16_t copied = 0;
    counting.CopyFile("C:\\A", "C:\\B", copied);
    // A counter that wrapped would end at 40000 - 65536 = -25536.
    EXPECT_EQ(copied, 32767);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FileMethodsTest, CreateNewDirectoryCreatesEveryLevelAndAppendsTheBackslash) {
    // The argument is both input and output: the call changes the string in place.
    std::string dirName = "D:\\Vellorin\\2";
    methods.CreateNewDirectory(dirName);
    EXPECT_EQ(dirName, "D:\\Vellorin\\2\\");
    EXPECT_TRUE(fs::is_directory(host("D:\\Vellorin\\2")));

    // This time the path already ends in a backslash, and a second one must not be added.
    methods.CreateNewDirectory(dirName);  // again: nothing changes, nothing is reported
    EXPECT_EQ(dirName, "D:\\Vellorin\\2\\");
    EXPECT_EQ(filesIn(host("D:\\Vellorin")), (std::map<std::string, std::string>{{"2", "<dir>"}}));
    EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(FileMethodsTest, CreateNewDirectoryEdgeForms) {
    prefix.addDrive('a');
    prefix.addDrive('o');
    // The scan: 1-based, from position 4, each "\" found ends a folder to create, until the next
    // position is no longer less than the length.
    const struct {
        const char* dirName;
        const char* after;
        // The exact paths handed to createFolder, in order, whether or not the creation succeeds.
        std::vector<std::string> attempts;
        const char* created;  // a host folder that must exist afterwards, or null
    } cases[] = {
        {"A:\\", "A:\\", {"A:"}, nullptr},
        {"a:", "a:\\", {"a:"}, nullptr},
        {"", "\\", {}, nullptr},
        {"O:\\\\Vellorin\\", "O:\\\\Vellorin\\", {"O:\\", "O:\\\\Vellorin"}, "O:\\Vellorin"},
        {"C:\\a\\b\\c", "C:\\a\\b\\c\\", {"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}, "C:\\a\\b\\c"},
        {"C:\\d\\\\", "C:\\d\\\\", {"C:\\d"}, "C:\\d"},
        {"C:\\bad|name\\x", "C:\\bad|name\\x\\", {"C:\\bad|name", "C:\\bad|name\\x"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirName);
        // The list is shared by all cases, so without this each would also see the attempts of
        // those before it.
        files.attempts.clear();
        std::string dirName = c.dirName;
        methods.CreateNewDirectory(dirName);
        EXPECT_EQ(dirName, c.after);
        EXPECT_EQ(files.attempts, c.attempts);
        if (c.created) {
            EXPECT_TRUE(fs::is_directory(host(c.created)));
        }
    }
    EXPECT_TRUE(filesIn(host("A:\\")).empty());
    // Holds for the name with "|" as well: the scan goes on to the next level and nothing is shown
    // to the user.
    EXPECT_TRUE(dialogs.events.empty());
}

// A true result does not prove that the file is there: a missing folder, a drive that is not ready
// and a path naming a folder all give true. Only Other.exe, absent from the existing C:\Icq, gives
// false.
TEST_F(FileMethodsTest, FileExistsIsFalseOnlyForAMissingFileInAFolderThatIsThere) {
    prefix.writeFile(host("C:\\Icq\\Icq.exe"), "MZ");
    prefix.addEmptyDrive('a');
    const struct {
        const char* path;
        bool exists;
    } cases[] = {
        {"C:\\Icq\\Icq.exe", true},     {"c:\\icq\\ICQ.EXE", true}, {"C:\\Icq\\Other.exe", false},
        {"C:\\Missing\\Icq.exe", true}, {"a:\\Vellorin.txt", true}, {"C:\\Icq", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(methods.FileExists(c.path), c.exists) << c.path;
}

}  // namespace
}  // namespace vellorin
