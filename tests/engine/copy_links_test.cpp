// Symbolic links met by a backup or a restore through Operations, on a real temporary prefix.
// A backup set may come on a medium someone else prepared, and an ICQ folder may hold links of
// its own: inside the folders a copy reads and writes, no link leads it anywhere else. Such a
// file gets its own box, is named among the files not copied, and the place outside is never
// read into the copy nor written. Folders reached through links above the copy's folders (a
// prefix on another disk, Wine's Documents links) work as any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace vellorin::testing {
namespace {

constexpr const char* kIcq = "C:\\Program Files\\Icq";
constexpr const char* kLinkOutText = "Path/File access error";

class CopyLinksTest : public EngineTest {
public:
    CopyLinksTest() {
        prefix.addDrive('d');
        makeIcqFolder(kIcq);
        window.icq = kIcq;
        prefix.writeFile(outside / "shadow", "secret");
    }

    void link(const fs::path& target, const fs::path& link) {
        fs::create_directories(link.parent_path());
        fs::create_symlink(target, link);
    }

    void run(bool restore, Selection selection) {
        window.backup = restore ? "D:\\Vellorin" : "D:\\";
        window.chosen = selection;
        operations.actionClicked(restore ? OperationKind::Restore : OperationKind::Backup);
    }

    // A whole set made by a backup of everything.
    void makeSet() {
        run(false, {true, true, true, IcqRelease::Icq98a});
        ASSERT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
        dialogs.boxes.clear();
    }

    fs::path set() const { return host("D:\\Vellorin"); }
    fs::path icq() const { return host(kIcq); }

    fs::path outside = prefix.root() / "outside";
};

TEST_F(CopyLinksTest, ALinkLeadingOutIsNeverFollowedEitherWay) {
    const struct {
        const char* name;
        bool restore;
        Selection selection;
        std::function<void(CopyLinksTest&)> prepare;
        std::vector<std::string> notCopied;  // as the closing box names them, sorted
    } cases[] = {
        {"backup: an ICQ file linked out",
         false,
         {true, false, false, IcqRelease::Icq98a},
         [](CopyLinksTest& t) { t.link(t.outside / "shadow", t.icq() / "Db" / "x.dat"); },
         {"Db\\x.dat"}},
        {"backup: an ICQ file linked out by a relative path",
         false,
         {false, false, true, IcqRelease::Icq98a},
         [](CopyLinksTest& t) { t.link("../../../../outside/shadow", t.icq() / "Uin" / "x.dat"); },
         {"Uin\\x.dat"}},
        {"backup: a set folder linked out",
         false,
         {false, true, false, IcqRelease::Icq98a},
         [](CopyLinksTest& t) {
             t.makeSet();
             fs::remove_all(t.set() / "2");
             t.link(t.outside, t.set() / "2");
         },
         {"Bookmark\\Bookmark-a.dat", "Bookmark\\Bookmark-b.idx"}},
        {"restore: a set file linked out",
         true,
         {true, false, false, IcqRelease::Icq98a},
         [](CopyLinksTest& t) {
             t.makeSet();
             t.link(t.outside / "shadow", t.set() / "1" / "x.dat");
         },
         {"Db\\x.dat"}},
        {"restore: an ICQ folder linked out",
         true,
         {false, false, true, IcqRelease::Icq98a},
         [](CopyLinksTest& t) {
             t.makeSet();
             fs::remove_all(t.icq() / "Uin");
             t.link(t.outside, t.icq() / "Uin");
         },
         {"Uin\\Uin-a.dat", "Uin\\Uin-b.idx"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(outside);
        fs::remove_all(set());
        fs::remove_all(icq());
        makeIcqFolder(kIcq);
        prefix.writeFile(outside / "shadow", "secret");
        c.prepare(*this);
        dialogs.boxes.clear();

        run(c.restore, c.selection);

        const OperationResult& result = operations.lastResult();
        EXPECT_EQ(result.outcome, OperationOutcome::Incomplete);
        std::vector<std::string> notCopied = result.filesNotCopied;
        std::sort(notCopied.begin(), notCopied.end());
        EXPECT_EQ(notCopied, c.notCopied);
        // After the restore's confirmation, one box for each file in the order it was listed
        // (the order the result names them), then the closing box.
        const std::size_t first = c.restore ? 1 : 0;
        ASSERT_EQ(dialogs.boxes.size(), first + result.filesNotCopied.size() + 1);
        for (std::size_t i = 0; i < result.filesNotCopied.size(); ++i) {
            const std::string& named = result.filesNotCopied[i];
            const std::string name = named.substr(named.find('\\') + 1);
            EXPECT_EQ(dialogs.boxes[first + i].title, "Error copying the file " + name);
            EXPECT_EQ(dialogs.boxes[first + i].text, kLinkOutText);
        }
        // Nothing outside was written, and nothing of it came into the copy.
        EXPECT_EQ(tree(outside), (std::map<std::string, std::string>{{"shadow", "secret"}}));
        for (const fs::path& folder : {set(), icq()}) {
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                if (!entry.is_symlink() && entry.is_regular_file()) {
                    EXPECT_NE(prefix.readFile(entry.path()), "secret") << entry.path();
                }
            }
        }
    }
}

TEST_F(CopyLinksTest, FoldersReachedThroughLinksAboveTheCopyWorkBothWays) {
    // The ICQ folder on another disk, the save folder behind a link as Wine's Documents are.
    const fs::path otherDisk = prefix.root() / "other-disk";
    fs::create_directories(otherDisk);
    fs::rename(icq(), otherDisk / "Icq");
    link(otherDisk / "Icq", icq());
    fs::create_directories(otherDisk / "Documents");
    link(otherDisk / "Documents", host("D:\\") / "Documents");
    window.backup = "D:\\Documents";
    const Selection all{true, true, true, IcqRelease::Icq98a};
    window.chosen = all;

    operations.actionClicked(OperationKind::Backup);
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    const fs::path savedSet = otherDisk / "Documents" / "Vellorin";
    std::map<std::string, std::string> contacts = filesIn(otherDisk / "Icq" / "Db");
    contacts.erase(".hidden");
    EXPECT_EQ(filesIn(savedSet / "1"), contacts);
    EXPECT_EQ(filesIn(savedSet / "3").size(), 2u);

    fs::remove_all(otherDisk / "Icq" / "Db");
    fs::create_directories(otherDisk / "Icq" / "Db");
    window.backup = "D:\\Documents\\Vellorin";
    window.chosen = all;
    operations.actionClicked(OperationKind::Restore);
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    EXPECT_EQ(filesIn(otherDisk / "Icq" / "Db"), contacts);
}

}  // namespace
}  // namespace vellorin::testing
