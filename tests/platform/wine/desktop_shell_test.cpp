/*
 * Tests how a Windows command or address reaches a host program: the search along PATH, the
 * splitting of a command line, the choice of its program, and the start of wine or xdg-open. The
 * shell tests put scripts in place of those two programs and compare what the scripts wrote down.
 * A started script runs apart from the test, which therefore waits for its log before checking.
 * PATH belongs to the whole process, so the fixture saves it and puts it back after each test.
 */
#include "platform/wine/desktop_shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/windows_command_line.h"
#include "platform/wine/detached_process.h"
#include "temp_prefix.h"

namespace vellorin::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Folder "one" comes first but offers a tool that cannot be executed and a directory called
// "folder"; both must be passed over for the files in "two".
TEST(FindProgramOnPath, FirstExecutableFileInPathOrder) {
    testing::TempPrefix temp;
    const fs::path one = temp.root() / "one";
    const fs::path two = temp.root() / "two";
    temp.writeFile(one / "tool", "not executable");
    fs::create_directories(one / "folder");
    temp.writeFile(two / "tool", "#!/bin/sh\n");
    fs::permissions(two / "tool", fs::perms::owner_all);
    temp.writeFile(two / "folder", "#!/bin/sh\n");
    fs::permissions(two / "folder", fs::perms::owner_all);
    // The leading colons add two empty entries, which must not upset the search.
    const std::string path = "::" + one.string() + ":" + two.string();

    EXPECT_EQ(findProgramOnPath("tool", path), two / "tool");
    EXPECT_EQ(findProgramOnPath("folder", path), two / "folder");
    EXPECT_EQ(findProgramOnPath("absent", path), std::nullopt);
    // A name with a slash is refused, though such a file exists below the folder given.
    EXPECT_EQ(findProgramOnPath("two/tool", temp.root().string()), std::nullopt);
    EXPECT_EQ(findProgramOnPath("", path), std::nullopt);
    EXPECT_EQ(findProgramOnPath("tool", ""), std::nullopt);
}

// Backslashes are special just before a quote: two of them there become one and the quote still
// opens a quoted part, while elsewhere both stay. Inside quotes a doubled quote stands for one.
// Shell characters such as $( and ; are plain text.
TEST(WindowsCommandLine, ArgumentsSplitByTheRuntimesRules) {
    struct Case {
        const char* tail;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"", {}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {"\"with blank\" x", {"with blank", "x"}},
        {"a\\\\b c\\", {"a\\\\b", "c\\"}},
        {"\"a\\\"b\"", {"a\"b"}},
        {"\\\\\"quoted blank\"", {"\\quoted blank"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"un\"quo ted\"", {"unquo ted"}},
        {"$(id);rm `id` |x", {"$(id);rm", "`id`", "|x"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(splitWindowsArguments(test.tail), test.arguments) << test.tail;
}

TEST(WindowsCommandLine, TheProgramIsFoundTheWayCreateProcessFindsIt) {
    // "C:\Program" is present so that the unquoted path below has two possible readings.
    const std::set<std::string> present = {"C:\\Program Files\\MSInfo\\MSINFO32.EXE",
                                           "C:\\Tools\\run.exe", "C:\\Program"};
    const auto exists = [&](const std::string& path) { return present.count(path) > 0; };

    auto command =
        findWindowsCommand("\"C:\\Program Files\\MSInfo\\MSINFO32.EXE\" /report x", exists);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "C:\\Program Files\\MSInfo\\MSINFO32.EXE");
    EXPECT_THAT(command->arguments, ElementsAre("/report", "x"));

    // Unquoted blanks: the shortest existing part wins, as CreateProcess does it.
    command = findWindowsCommand("C:\\Program Files\\MSInfo\\MSINFO32.EXE", exists);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "C:\\Program");
    EXPECT_THAT(command->arguments, ElementsAre("Files\\MSInfo\\MSINFO32.EXE"));

    // The name has no ending, so ".exe" is tried: "C:\Tools\run" is not in the set, but
    // "C:\Tools\run.exe" is.
    command = findWindowsCommand("  C:\\Tools\\run  -v", exists);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "C:\\Tools\\run.exe");
    EXPECT_THAT(command->arguments, ElementsAre("-v"));

    EXPECT_FALSE(findWindowsCommand("C:\\Missing\\tool.exe", exists));
    command = findWindowsCommand("\"C:\\Tools\\run.exe", exists);  // the quote runs to the end
    ASSERT_TRUE(command);
    EXPECT_EQ(command->program, "C:\\Tools\\run.exe");
    EXPECT_FALSE(findWindowsCommand("   ", exists));
}

// Puts fake `wine` and `xdg-open` programs first on PATH. Each writes the environment variable
// WINEPREFIX and its arguments, one a line, to a log file; the test reads what it was given.
class ShellTest : public ::testing::Test {
protected:
    testing::TempPrefix temp;
    fs::path bin = temp.root() / "bin";
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";

    void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }

    // The script writes its arguments to a .part file and its working folder to a .pwd file, and
    // renames .part to the log last. A test that sees the log can therefore read both files
    // complete. PATH keeps /usr/bin and /bin after the fakes because the script calls mv.
    fs::path addFake(const std::string& name) {
        const fs::path log = temp.root() / (name + ".log");
        const std::string script =
            "#!/bin/sh\n"
            "{ printf 'WINEPREFIX=%s\\n' \"$WINEPREFIX\"; for a in \"$@\"; do printf '%s\\n' "
            "\"$a\"; done; } > '" +
            log.string() + ".part' && pwd > '" + log.string() + ".pwd' && mv '" + log.string() +
            ".part' '" + log.string() + "'\n";
        temp.writeFile(bin / name, script);
        fs::permissions(bin / name, fs::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1);
        return log;
    }

    // Leaves bin alone on PATH, so a wine or xdg-open installed on the host is not found. A fake
    // already added stays there until the test removes it.
    void pathWithoutFakes() { ::setenv("PATH", bin.string().c_str(), 1); }

    // Polls up to 500 times at 10 ms, about five seconds. The split relies on each line ending in
    // a newline, which the script's printf provides.
    std::vector<std::string> waitForLog(const fs::path& log) {
        for (int i = 0; i < 500 && !fs::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::string text = temp.readFile(log);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }
};

TEST_F(ShellTest, StartProgramRunsWineWithThePrefixAndTheArgumentList) {
    // The file is in lower case and the command in upper case, so the lookup has to ignore case as
    // Windows does.
    temp.writeFile(temp.driveC() / "Program Files" / "MSInfo" / "msinfo32.exe", "MZ");
    const fs::path log = addFake("wine");
    DesktopShell shell(temp.prefix());

    ASSERT_TRUE(shell.startProgram(
        "\"C:\\Program Files\\MSInfo\\MSINFO32.EXE\" /x \"$(touch pwned); echo\""));
    EXPECT_THAT(waitForLog(log), ElementsAre("WINEPREFIX=" + temp.root().string(),
                                             "C:\\Program Files\\MSInfo\\MSINFO32.EXE", "/x",
                                             "$(touch pwned); echo"));
    // A shell anywhere on the way would have run the touch and left this file in the working
    // folder.
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellTest, StartProgramFailsWithoutTheProgramOrWithoutWine) {
    temp.writeFile(temp.driveC() / "tool.exe", "MZ");
    const fs::path log = addFake("wine");
    DesktopShell shell(temp.prefix());
    EXPECT_FALSE(shell.startProgram("C:\\missing.exe"));
    EXPECT_FALSE(shell.startProgram(""));
    EXPECT_FALSE(shell.startProgram("C:\\"));
    pathWithoutFakes();
    fs::remove(bin / "wine");
    // The program exists here, so what makes the call fail is the missing wine.
    EXPECT_FALSE(shell.startProgram("C:\\tool.exe"));
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(ShellTest, ShellExecuteHandsTheAddressToTheDesktopUnchanged) {
    const fs::path log = addFake("xdg-open");
    DesktopShell shell(temp.prefix());
    const std::string address = "mailto:someone@example.com?subject=a b;$(id)";
    // As on Windows, a result above 32 means success.
    EXPECT_GT(shell.ShellExecuteA(0, "Open", address, nullptr, "C:\\", SW_SHOWNORMAL), 32);
    const std::vector<std::string> lines = waitForLog(log);
    // One line for WINEPREFIX and one for the address: its blank did not split it into two
    // arguments.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], address);
}

TEST_F(ShellTest, ShellExecuteStartsTheHandlerInTheFolderAskedFor) {
    const fs::path log = addFake("xdg-open");
    const fs::path folder = temp.root() / "program folder";
    fs::create_directories(folder);
    DesktopShell shell(temp.prefix());
    EXPECT_GT(shell.ShellExecuteA(0, "Open", "http://example.com/", nullptr, folder.string(),
                                  SW_SHOWNORMAL),
              32);
    // Waiting for the log is enough, as .pwd is written before the rename.
    waitForLog(log);
    EXPECT_EQ(temp.readFile(log.string() + ".pwd"), folder.string() + "\n");
}

TEST_F(ShellTest, ShellExecuteWithoutAHandlerReportsFailure) {
    pathWithoutFakes();
    DesktopShell shell(temp.prefix());
    EXPECT_LE(shell.ShellExecuteA(0, "Open", "http://example.com/", nullptr, "", SW_SHOWNORMAL),
              32);
    EXPECT_LE(shell.ShellExecuteA(0, "Open", "", nullptr, "", SW_SHOWNORMAL), 32);
}

}  // namespace
}  // namespace vellorin::platform
