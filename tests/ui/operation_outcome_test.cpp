// The closing boxes through the real main window when not everything went well: a restore into
// an ICQ folder the user may not write, a backup cut short by Exit and a restore from that set,
// a restore and a backup while Wine still runs for the prefix, and folder names outside
// Windows-1252.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frm_vellorin_fixture.h"
#include "ordinary_user.h"
#include "platform/ansi_code_page.h"
#include "platform/code_page.h"
#include "platform/utf16.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

const std::string kNewFolder = "\u041d\u043e\u0432\u0430\u044f";  // "Новая"

class OperationOutcomeTest : public WholeOperationTest {
public:
    void TearDown() override { platform::setAnsiCodePage(platform::kWindows1252); }

    // A backup of everything into d:\Data from the backup page, as a user makes it.
    void backUpIntoData() {
        enterBackupPage();
        pickDrive(kBackupDrives, 'd');
        doubleClickFolder(kBackupFolders, "d:\\Data");
        chooseEverything();
        click(kActionButton);
    }
    // A new start of the program: the old window goes, a new one opens.
    void startAgain() {
        window->close();
        window.reset();
        seam.boxes.clear();
        open();
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const MessageBox& box : seam.boxes)
            result.push_back(box.title);
        return result;
    }
};

// ---- A restore into an ICQ folder the user may not write ----------------------------------------

// Every box of `boxes` on one line: icon, title and text (carriage returns as '|').
std::string boxLines(const std::vector<MessageBox>& boxes) {
    std::string lines;
    for (const MessageBox& box : boxes) {
        std::string text = box.text;
        for (char& c : text)
            if (c == '\r')
                c = '|';
        lines += std::to_string(static_cast<int>(box.icon)) + " " + box.title + ": " + text + "\n";
    }
    return lines;
}

TEST_F(OperationOutcomeTest, RestoreIntoAnIcqFolderTheUserMayNotWriteSaysWhatDidNotArrive) {
    // A set made before, and an ICQ folder of root's that an ordinary user may read only.
    const fs::path set = dataDrive / "Data" / "Vellorin";
    prefix.writeFile(set / "Vellorin.txt", "note");
    prefix.writeFile(set / "1" / "1234.dat", "saved contacts");
    prefix.writeFile(set / "2" / "links.htm", "saved bookmarks");
    prefix.writeFile(set / "3" / "1234.uin", "saved account");
    for (const char* folder : {"Db", "Bookmark", "Uin"})
        fs::permissions(icq / folder, fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
    prefix.openToOtherUsers();
    const fs::path report = prefix.root() / "boxes.txt";
    prefix.writeFile(report, "");
    fs::permissions(report, fs::perms::all);

    // The user's own run: it may not open the machine's keys for writing, so the window finds
    // neither ICQ nor the set, and the user points both sides at them by hand.
    const int status = runAsOrdinaryUser([&] {
        open();
        enterRestorePage();
        doubleClickFolder(kIcqFolders, "c:\\Program Files");
        doubleClickFolder(kIcqFolders, "c:\\Program Files\\Icq");
        pickDrive(kBackupDrives, 'd');
        doubleClickFolder(kBackupFolders, "d:\\Data");
        doubleClickFolder(kBackupFolders, "d:\\Data\\Vellorin");
        seam.boxes.clear();
        chooseEverything();
        seam.answer(MessageAnswer::Ok);  // "IMPORTANT!"
        click(kActionButton);
        std::ofstream(report) << boxLines(seam.boxes);
        return button(kActionButton).text() == "&Restore now" ? 0 : 1;
    });
    ASSERT_EQ(status, 0);

    std::ifstream in(report);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u) << prefix.readFile(report);
    EXPECT_TRUE(lines[0].starts_with("2 IMPORTANT!: ")) << lines[0];
    EXPECT_EQ(lines[1], "1 Error copying the file 1234.dat: Permission denied");
    EXPECT_EQ(lines[2], "1 Error copying the file links.htm: Permission denied");
    EXPECT_EQ(lines[3], "1 Error copying the file 1234.uin: Permission denied");
    EXPECT_EQ(lines[4],
              "2 Restore incomplete: The restore into c:\\Program Files\\Icq is incomplete.|"
              "3 files were not copied:|Db\\1234.dat|Bookmark\\links.htm|Uin\\1234.uin|"
              "The files not copied are as they were before; mend the cause and restore again.");
    // Nothing arrived, and nothing was damaged.
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "contacts");
    EXPECT_EQ(prefix.readFile(icq / "Bookmark" / "links.htm"), "bookmarks");
    EXPECT_EQ(prefix.readFile(icq / "Uin" / "1234.uin"), "account");
}

TEST_F(OperationOutcomeTest, BackupIntoAFolderOfAnotherUserSaysSo) {
    // d:\Data is root's; an ordinary user may look into it but not write there.
    prefix.openToOtherUsers();
    fs::permissions(dataDrive, fs::perms::all);
    const fs::path report = prefix.root() / "boxes.txt";
    prefix.writeFile(report, "");
    fs::permissions(report, fs::perms::all);

    const int status = runAsOrdinaryUser([&] {
        open();
        enterBackupPage();
        doubleClickFolder(kIcqFolders, "c:\\Program Files");
        doubleClickFolder(kIcqFolders, "c:\\Program Files\\Icq");
        pickDrive(kBackupDrives, 'd');
        doubleClickFolder(kBackupFolders, "d:\\Data");
        chooseEverything();
        seam.boxes.clear();
        click(kActionButton);
        std::ofstream(report) << boxLines(seam.boxes);
        return 0;
    });
    ASSERT_EQ(status, 0);
    // The registry's own refusal follows as a box of its own.
    EXPECT_TRUE(prefix.readFile(report).starts_with(
        "1 Tarnwick Vellorin v3.5: You have no permission to write in d:\\Data.\n"))
        << prefix.readFile(report);
    EXPECT_FALSE(fs::exists(dataDrive / "Data" / "Vellorin"));
}

// ---- Exit in the middle of a backup, then a restore from that set -------------------------------

TEST_F(OperationOutcomeTest, ExitDuringABackupLeavesASetTheRestoreWarnsAbout) {
    const fs::path set = dataDrive / "Data" / "Vellorin";

    // A first backup cut short after its first file is no set at all.
    open();
    seam.onPendingEvents = [&] { window->close(); };
    backUpIntoData();
    seam.onPendingEvents = {};
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_FALSE(fs::exists(set / "Vellorin.txt"));
    startAgain();
    enterRestorePage();
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\Data\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "");

    // A whole backup, then the messenger changes its files and the next backup is cut short.
    startAgain();
    backUpIntoData();
    ASSERT_EQ(titles(), std::vector<std::string>{kApplicationTitle});
    prefix.writeFile(icq / "Db" / "1234.dat", "newer contacts");
    prefix.writeFile(icq / "Db" / "1234.idx", "newer index");
    startAgain();
    int files = 0;
    seam.onPendingEvents = [&] {
        if (++files == 1)
            window->close();
    };
    backUpIntoData();
    seam.onPendingEvents = {};
    EXPECT_TRUE(fs::exists(set / "Vellorin.unfinished"));

    // The next start finds the set; the restore warns before it copies anything.
    fs::remove(icq / "Db" / "1234.dat");
    startAgain();
    enterRestorePage();
    ASSERT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    chooseEverything();
    click(kActionButton);  // the warning is answered with its default button, Cancel
    ASSERT_EQ(titles(), std::vector<std::string>{"Back up not finished!"});
    EXPECT_EQ(seam.boxes[0].text,
              "The last back up into d:\\Data\\Vellorin did not finish, so this back up may be "
              "incomplete: some of its files may come from an earlier back up and some from the "
              "unfinished one.\r\rClick ''OK'' to restore from it anyway or click ''Cancel'' to "
              "abort restoring.");
    EXPECT_EQ(seam.boxes[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(seam.boxes[0].defaultButton, MessageAnswer::Cancel);
    EXPECT_FALSE(fs::exists(icq / "Db" / "1234.dat"));
    EXPECT_EQ(button(kActionButton).text(), "&Restore now");

    // Restored anyway: every file whole, the earlier backup's or the cut one's.
    seam.boxes.clear();
    seam.answer(MessageAnswer::Ok);
    seam.answer(MessageAnswer::Ok);
    click(kActionButton);
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"Back up not finished!", "IMPORTANT!", kApplicationTitle}));
    const std::string contacts = prefix.readFile(icq / "Db" / "1234.dat");
    EXPECT_TRUE(contacts == "contacts" || contacts == "newer contacts") << contacts;
}

// ---- A restore while Wine still runs for the prefix ---------------------------------------------

// `wineserver` for the test's prefix, started persistent and ended with the test.
class WineServerForPrefix {
public:
    WineServerForPrefix(const fs::path& prefix, const fs::path& tmpDir)
        : prefix_(prefix), tmpDir_(tmpDir) {
        fs::create_directories(tmpDir);
        started_ = run("wineserver -p") == 0;
    }
    ~WineServerForPrefix() {
        if (started_)
            run("wineserver -k");
    }
    bool started() const { return started_; }

private:
    int run(const std::string& command) const {
        // The server lives on after the call: it must not hold the test's output open.
        return std::system(("WINEPREFIX='" + prefix_.string() + "' TMPDIR='" + tmpDir_.string() +
                            "' " + command + " </dev/null >/dev/null 2>&1")
                               .c_str());
    }
    fs::path prefix_;
    fs::path tmpDir_;
    bool started_ = false;
};

bool wineInstalled() {
    return std::system("command -v wineserver >/dev/null 2>&1") == 0;
}

// Waits up to five seconds for `probe` to say `running`.
bool waitFor(const platform::ProgramActivity& probe, bool running) {
    for (int i = 0; i < 100; ++i) {
        if (probe.windowsProgramsRunning() == running)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST_F(OperationOutcomeTest, RestoreWhileWineRunsForThePrefixIsRefusedUntilItEnds) {
    if (!wineInstalled())
        GTEST_SKIP() << "wine is not installed (scripts/install-deps ci installs it)";
    open();
    backUpIntoData();
    prefix.writeFile(icq / "Db" / "1234.dat", "changed since");
    const platform::WineProgramActivity probe(prefix.prefix(), serverLocations());
    {
        WineServerForPrefix server(prefix.root(), *serverLocations().tmpDir);
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(waitFor(probe, true));
        startAgain();
        enterRestorePage();
        chooseEverything();
        seam.boxes.clear();
        click(kActionButton);
        ASSERT_EQ(titles(), std::vector<std::string>{"Close ICQ first!"});
        EXPECT_EQ(seam.boxes[0].text,
                  "ICQ or another Windows program is still running in this Wine prefix. When it "
                  "ends, it would write its old data over the restored files.\r\rClose ICQ and "
                  "the other Windows programs of this prefix, or end them all with this "
                  "command:\rWINEPREFIX='" +
                      prefix.root().string() +
                      "' wineserver -k\r\rThen click \"Restore now\" again.");
        EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "changed since");
        EXPECT_EQ(button(kActionButton).text(), "&Restore now");
    }
    // Once it has ended, the same click restores.
    ASSERT_TRUE(waitFor(probe, false));
    seam.boxes.clear();
    seam.answer(MessageAnswer::Ok);
    click(kActionButton);
    EXPECT_EQ(titles(), (std::vector<std::string>{"IMPORTANT!", kApplicationTitle}));
    EXPECT_EQ(prefix.readFile(icq / "Db" / "1234.dat"), "contacts");
}

TEST_F(OperationOutcomeTest,
       BackupWhileWineRunsSaysTheLocationIsNotRememberedAndTheNextStartAgrees) {
    if (!wineInstalled())
        GTEST_SKIP() << "wine is not installed (scripts/install-deps ci installs it)";
    open();
    const platform::WineProgramActivity probe(prefix.prefix(), serverLocations());
    {
        WineServerForPrefix server(prefix.root(), *serverLocations().tmpDir);
        ASSERT_TRUE(server.started());
        ASSERT_TRUE(waitFor(probe, true));
        seam.answer(MessageAnswer::Ok);  // back up while ICQ runs
        backUpIntoData();
        // The backup itself is whole; only the location is not kept, and the user hears why.
        EXPECT_EQ(seam.texts(),
                  (std::vector<std::string>{
                      "ICQ or another Windows program is running in this Wine prefix. It may "
                      "change the contact lists while they are copied; a file that changes while "
                      "it is copied is copied again.\r\rClick ''OK'' to back up anyway or click "
                      "''Cancel'' to abort the back up.",
                      "A back up of your ICQ Contact List(s), Bookmarks and UIN(s)\ris now saved "
                      "in d:\\Data\\Vellorin.",
                      "Vellorin could not remember where this back up was saved, so the next "
                      "start will not find it by itself.\rRegistry status 33: A Windows program "
                      "still runs in this Wine prefix, and Wine holds its registry until it "
                      "ends."}));
        ASSERT_EQ(seam.boxes.size(), 3u);
        EXPECT_EQ(seam.boxes[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(seam.boxes[0].defaultButton, MessageAnswer::Cancel);
        EXPECT_EQ(seam.boxes[1].icon, MessageIcon::Information);
        EXPECT_EQ(seam.boxes[2].icon, MessageIcon::Information);
        EXPECT_EQ(titles(), (std::vector<std::string>{"ICQ is running", kApplicationTitle,
                                                      kApplicationTitle}));
        EXPECT_EQ(prefix.readFile(dataDrive / "Data" / "Vellorin" / "1" / "1234.dat"), "contacts");
    }
    // As the box said: the next start does not find the set by itself.
    ASSERT_TRUE(waitFor(probe, false));
    startAgain();
    enterRestorePage();
    EXPECT_EQ(titles(), std::vector<std::string>{"Couldn't find ICQ back up"});
    EXPECT_EQ(pathOf(kBackupFolders), "c:\\");
}

// ---- Names outside Windows-1252 -----------------------------------------------------------------

TEST_F(OperationOutcomeTest, BackupIntoACyrillicFolderIsFoundAgainAtTheNextStart) {
    // A prefix with a Cyrillic locale, as Wine keeps it in system.reg; the program starts with it.
    writeValue("System\\CurrentControlSet\\Control\\Nls\\Codepage", "1251", "ACP");
    ASSERT_EQ(platform::useRegistryAnsiCodePage(registry), 1251);
    fs::create_directories(dataDrive / kNewFolder);
    open();
    enterBackupPage();
    pickDrive(kBackupDrives, 'd');
    doubleClickFolder(kBackupFolders, "d:\\" + kNewFolder);
    EXPECT_EQ(textOf(kBackupPathText), "d:\\" + kNewFolder);
    chooseEverything();
    click(kActionButton);
    ASSERT_EQ(seam.texts(), std::vector<std::string>{
                                "A back up of your ICQ Contact List(s), Bookmarks and UIN(s)\ris "
                                "now saved in d:\\" +
                                kNewFolder + "\\Vellorin."});
    const fs::path set = dataDrive / kNewFolder / "Vellorin";
    EXPECT_EQ(prefix.readFile(set / "1" / "1234.dat"), "contacts");
    // Line 5 in the prefix's code page, Windows-1251.
    EXPECT_NE(
        prefix.readFile(set / "Vellorin.txt")
            .find(
                "\r\nYou have saved your last back up in d:\\\xcd\xee\xe2\xe0\xff\\Vellorin.\r\n"),
        std::string::npos);

    // The next start opens both pages on it, without a word.
    startAgain();
    enterRestorePage();
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\" + kNewFolder + "\\Vellorin");
    EXPECT_EQ(textOf(kBackupPathText), "d:\\" + kNewFolder + "\\Vellorin");
    EXPECT_EQ(textOf(kBackupStatusText), "ICQ back up successfully found");
    menu(kBackupMenuEntry);
    EXPECT_EQ(pathOf(kBackupFolders), "d:\\" + kNewFolder);
}

TEST_F(OperationOutcomeTest, IcqInACyrillicFolderIsFoundWhereItIsAndOnlyThere) {
    // The installer's registration, which Wine keeps as Unicode text, names a folder that
    // Windows-1252 cannot spell.
    const std::string folder = "C:\\Program Files\\\u0410\u0441\u044c\u043a\u0430";  // "Аська"
    prefix.writeFile(
        prefix.driveC() / "Program Files" / "\u0410\u0441\u044c\u043a\u0430" / "Icq.exe", "MZ");
    platform::HKEY key{};
    ASSERT_EQ(registry.RegCreateKeyA(platform::HKEY_LOCAL_MACHINE, kIcqAppPathsKey, &key), 0);
    const std::string data = platform::toUtf16Bytes(folder, true);
    ASSERT_EQ(registry.RegSetValueExW(key, u"Path", 0, platform::REG_SZ,
                                      reinterpret_cast<const platform::BYTE*>(data.data()),
                                      static_cast<platform::DWORD>(data.size())),
              0);
    registry.RegCloseKey(key);

    open();
    EXPECT_TRUE(seam.boxes.empty()) << seam.texts().front();
    EXPECT_EQ(pathOf(kIcqFolders), folder);
    EXPECT_EQ(textOf(kIcqPathText), folder);
    EXPECT_EQ(textOf(kIcqStatusText), "ICQ successfully found");

    // Gone from there: the warning, and no claim of having found it.
    fs::remove_all(prefix.driveC() / "Program Files" / "\u0410\u0441\u044c\u043a\u0430");
    startAgain();
    EXPECT_EQ(seam.texts(), std::vector<std::string>{kIcqWarning});
    EXPECT_EQ(textOf(kIcqStatusText), "");
    EXPECT_EQ(textOf(kIcqPathText), "c:\\");
}

}  // namespace
}  // namespace vellorin::testing
