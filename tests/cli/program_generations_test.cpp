// Nightly generations through the real program: backups with --keep into dated folders of their
// own, the oldest whole ones removed and nothing else, `list --in` over them, a restore from one
// of them, and the registry left pointing at the newest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/wine/registry/wine_registry.h"
#include "program_run.h"
#include "registry_values.h"
#include "temp_prefix.h"

namespace vellorin::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIcqKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ICQ.exe";

class ProgramGenerations : public ::testing::Test {
protected:
    ProgramGenerations() {
        prefix.writeFile(icq / "Icq.exe", "MZ");
        prefix.writeFile(icq / "Bookmark" / "links.htm", "<a href=x>x</a>");
        platform::WineRegistry registry(prefix.prefix());
        writeRegistryString(registry, kIcqKey, "Path", "C:\\Program Files\\ICQ");
        fs::create_directories(nightly);
    }

    // One nightly run; `contacts` is what the contact list holds at that moment.
    ProgramRun backUp(const std::string& contacts, int keep = 3) {
        prefix.writeFile(icq / "Db99b" / "12345678.dat", contacts);
        return runProgram({"--prefix", QString::fromStdString(prefix.root()), "backup", "--to",
                           "E:\\Nightly", "--items", "contacts,bookmarks", "--release", "99b",
                           "--keep", QString::number(keep)});
    }

    // The folders directly in the nightly folder, sorted by name.
    std::vector<std::string> folders() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(nightly))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The contact list each generation holds, by the generation's folder name.
    std::map<std::string, std::string> contactsByGeneration() const {
        std::map<std::string, std::string> held;
        for (const std::string& name : folders()) {
            const fs::path file = nightly / name / "Vellorin" / "5" / "12345678.dat";
            if (fs::exists(file))
                held[name] = prefix.readFile(file);
        }
        return held;
    }

    TempPrefix prefix;
    fs::path icq = prefix.driveC() / "Program Files" / "ICQ";
    fs::path nightly = prefix.addDrive('e') / "Nightly";
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Five runs keep the three newest; what the program did not make stays whatever its name.
TEST_F(ProgramGenerations, FiveRunsWithKeep3KeepTheThreeNewestAndNothingElseGoes) {
    // A set made by hand in a folder named like a generation (it holds a note of its own), a set
    // in a folder of another name, and a folder that holds no set.
    const fs::path handMade = nightly / "2000-01-01 000000";
    prefix.writeFile(handMade / "Vellorin" / "Vellorin.txt", "by hand");
    prefix.writeFile(handMade / "Vellorin" / "5" / "12345678.dat", "hand-made");
    prefix.writeFile(handMade / "read me.txt", "keep this");
    prefix.writeFile(nightly / "Before the upgrade" / "Vellorin" / "Vellorin.txt", "by hand");
    prefix.writeFile(nightly / "1999-12-31 235959" / "notes.txt", "no set");
    const std::vector<std::string> others = folders();

    for (int night = 1; night <= 5; ++night) {
        const ProgramRun run = backUp("night " + std::to_string(night));
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    std::map<std::string, std::string> kept = contactsByGeneration();
    kept.erase("2000-01-01 000000");
    std::vector<std::string> contents;
    for (const auto& [name, contacts] : kept) {
        EXPECT_TRUE(name.starts_with(kept.begin()->first.substr(0, 10))) << name;
        contents.push_back(contacts);
    }
    EXPECT_EQ(contents, (std::vector<std::string>{"night 3", "night 4", "night 5"}));
    for (const std::string& other : others)
        EXPECT_TRUE(fs::exists(nightly / other)) << other;
    EXPECT_EQ(prefix.readFile(handMade / "Vellorin" / "5" / "12345678.dat"), "hand-made");

    // The registry remembers the newest set, and the folder the user gave as the save folder.
    platform::WineRegistry registry(prefix.prefix());
    const std::string newest = kept.rbegin()->first;
    EXPECT_EQ(readRegistryText(registry, "Software\\Tarnwick Software\\Vellorin\\Back up", "Path"),
              "E:\\Nightly\\" + newest + "\\Vellorin");
    EXPECT_EQ(readRegistryText(registry, "Software\\Tarnwick Software\\Vellorin\\Restore", "Path"),
              "E:\\Nightly");
}

// A newest set that was cut short does not count: it stays, and so do the whole ones it would
// otherwise have pushed out.
TEST_F(ProgramGenerations, AnIncompleteSetDoesNotPushOutAWholeOne) {
    ASSERT_EQ(backUp("first", 2).exitCode, 0);
    ASSERT_EQ(backUp("second", 2).exitCode, 0);
    ASSERT_EQ(backUp("cut short", 2).exitCode, 0);
    // The third run's set as a run killed before its end leaves it.
    const std::string third = contactsByGeneration().rbegin()->first;
    prefix.writeFile(nightly / third / "Vellorin" / "Vellorin.unfinished", "unfinished");

    ASSERT_EQ(backUp("fourth", 2).exitCode, 0);
    std::vector<std::string> contents;
    for (const auto& [name, contacts] : contactsByGeneration())
        contents.push_back(contacts);
    EXPECT_EQ(contents, (std::vector<std::string>{"second", "cut short", "fourth"}));

    // A backup that leaves a file out removes nothing, even with --keep 1; one that is refused
    // leaves no folder behind.
    fs::create_symlink("/etc/hostname", icq / "Bookmark" / "elsewhere.htm");
    EXPECT_EQ(backUp("fifth", 1).exitCode, 1);
    EXPECT_EQ(contactsByGeneration().size(), 4u);
    fs::remove(icq / "Bookmark" / "elsewhere.htm");
    const std::vector<std::string> before = folders();
    const ProgramRun refused =
        runProgram({"--prefix", QString::fromStdString(prefix.root()), "backup", "--to",
                    "E:\\Nightly", "--release", "99b", "--keep", "1"});
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_EQ(folders(), before);
}

// A link inside an old generation goes as a link: what it points to stays, wherever it is.
TEST_F(ProgramGenerations, LinksInARemovedGenerationAreNeverFollowed) {
    const fs::path outside = prefix.driveC() / "Outside";
    prefix.writeFile(outside / "kept.dat", "outside");
    prefix.writeFile(outside / "Set" / "Vellorin.txt", "a set of its own");
    prefix.writeFile(outside / "Set" / "5" / "12345678.dat", "its contacts");
    // A generation whose set is a link to that set, and one whose copies hold links outside.
    fs::create_directories(nightly / "2000-01-01 000000");
    fs::create_directory_symlink(outside / "Set", nightly / "2000-01-01 000000" / "Vellorin");
    ASSERT_EQ(backUp("first", 1).exitCode, 0);
    const fs::path copies = nightly / contactsByGeneration().rbegin()->first / "Vellorin" / "5";
    fs::create_directory_symlink(outside, copies / "folder link");
    fs::create_symlink(outside / "kept.dat", copies / "file link.dat");

    const ProgramRun second = backUp("second", 1);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(folders().size(), 1u) << second.err;
    EXPECT_EQ(prefix.readFile(outside / "kept.dat"), "outside");
    EXPECT_EQ(prefix.readFile(outside / "Set" / "Vellorin.txt"), "a set of its own");
    EXPECT_EQ(prefix.readFile(outside / "Set" / "5" / "12345678.dat"), "its contacts");
}

// `list` shows the kept sets newest first, and each line's set restores.
TEST_F(ProgramGenerations, TheListNamesEachSetAndTheOldestKeptOneRestores) {
    for (const char* night : {"monday", "tuesday", "wednesday", "thursday"})
        ASSERT_EQ(backUp(night).exitCode, 0);
    const QString prefixOption = QString::fromStdString(prefix.root());
    const ProgramRun list = runProgram({"--prefix", prefixOption, "list", "--in", "E:\\Nightly"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::vector<std::string> lines = linesOf(list.out);
    ASSERT_EQ(lines.size(), 4u) << list.out;
    EXPECT_TRUE(lines[0].starts_with("made ")) << lines[0];
    EXPECT_NE(lines[0].find("  state  "), std::string::npos) << lines[0];
    const auto generations = contactsByGeneration();
    auto generation = generations.rbegin();
    for (std::size_t row = 1; row < lines.size(); ++row, ++generation) {
        SCOPED_TRACE(lines[row]);
        const std::string& name = generation->first;
        const std::string time = name.substr(0, 11) + name.substr(11, 2) + ":" +
                                 name.substr(13, 2) + ":" + name.substr(15, 2);
        EXPECT_TRUE(lines[row].starts_with(time + "  ")) << name;
        EXPECT_NE(lines[row].find("  contacts,bookmarks  99b  "), std::string::npos);
        EXPECT_TRUE(lines[row].ends_with("  E:\\Nightly\\" + name + "\\Vellorin"));
    }

    // The oldest kept set holds Tuesday's contact list; the restore brings it back.
    const std::string oldest = lines.back().substr(lines.back().rfind("  ") + 2);
    EXPECT_EQ(oldest, "E:\\Nightly\\" + generations.begin()->first + "\\Vellorin");
    prefix.writeFile(icq / "Db99b" / "12345678.dat", "lost");
    const ProgramRun restore =
        runProgram({"--prefix", prefixOption, "restore", "--from", QString::fromStdString(oldest),
                    "--items", "contacts", "--release", "99b", "--yes"});
    EXPECT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(prefix.readFile(icq / "Db99b" / "12345678.dat"), "tuesday");
}

}  // namespace
}  // namespace vellorin::testing
