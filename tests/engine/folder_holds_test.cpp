// Two operations at once, in two processes: a backup of this test's, held up in its first copy,
// and the real program started meanwhile on the same folders. The second waits for the first,
// saying so, and goes on once it has ended; or, when the first goes on too long, is refused with
// exit status 3, naming the folder in use.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace vellorin::testing {
namespace {

constexpr const char* kIcq = "C:\\Program Files\\Icq";

// The real program, its standard error written to a file.
class ProgramProcess {
public:
    ProgramProcess(const fs::path& prefix, const std::vector<std::string>& arguments,
                   fs::path errFile)
        : errFile_(std::move(errFile)) {
        std::vector<std::string> words = {VELLORIN_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        const std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8",
                                                      "HOME=" + std::string(::getenv("HOME")),
                                                      "WINEPREFIX=" + prefix.string()};
        pid_ = ::fork();
        if (pid_ == 0) {
            const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int nothing = ::open("/dev/null", O_RDWR);
            ::dup2(nothing, 0);
            ::dup2(nothing, 1);
            ::dup2(err, 2);
            std::vector<char*> argv;
            for (const std::string& word : words)
                argv.push_back(const_cast<char*>(word.c_str()));
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (const std::string& entry : environment)
                envp.push_back(const_cast<char*>(entry.c_str()));
            envp.push_back(nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }

    // Waits for the end; the exit status.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::string> errLines() const {
        std::ifstream in(errFile_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    fs::path errFile_;
    pid_t pid_ = -1;
};

class FolderHoldsTest : public EngineTest {
protected:
    FolderHoldsTest() {
        makeIcqFolder(kIcq);
        prefix.addDrive('d');
        window.icq = kIcq;
        window.backup = "D:\\";
        window.chosen = {true, true, true, IcqRelease::Icq98a};
    }

    // Backs up in this process, `whileHeld` running once the backup holds its folders and has
    // put its first file in place; the rest waits for it.
    void backUpHeldUpBy(const std::function<void()>& whileHeld) {
        bool first = true;
        files.afterCopy = [&] {
            if (std::exchange(first, false))
                whileHeld();
        };
        operations.actionClicked(OperationKind::Backup);
    }

    ProgramProcess start(const std::vector<std::string>& arguments) {
        return ProgramProcess(prefix.root(), arguments, prefix.root() / "second.err");
    }
};

const char* const kWaiting =
    "vellorin: Waiting for another back up or restore to finish with C:\\Program Files\\Icq...";

TEST_F(FolderHoldsTest, ASecondBackupWaitsForTheFirstAndThenGoesOn) {
    std::optional<ProgramProcess> second;
    backUpHeldUpBy([&] {
        second.emplace(
            start({"backup", "--icq", kIcq, "--to", "D:\\", "--items", "all", "--release", "98a"}));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->wait(), 0);
    EXPECT_EQ(second->errLines(),
              (std::vector<std::string>{kWaiting,
                                        "Tarnwick Vellorin v3.5: A back up of your ICQ Contact "
                                        "List(s), Bookmarks and UIN(s) is now saved in "
                                        "D:\\Vellorin."}));
    // Neither took the other's unfinished mark away early: the set is whole.
    EXPECT_FALSE(fs::exists(host("D:\\Vellorin\\Vellorin.unfinished")));
    EXPECT_TRUE(fs::exists(host("D:\\Vellorin\\Vellorin.txt")));
}

TEST_F(FolderHoldsTest, ARestoreWhileABackupGoesOnTooLongIsRefusedWith3) {
    operations.actionClicked(OperationKind::Backup);  // an earlier set, to restore from
    ASSERT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    int status = -1;
    std::vector<std::string> lines;
    backUpHeldUpBy([&] {
        ProgramProcess restore = start({"restore", "--icq", kIcq, "--from", "D:\\Vellorin",
                                        "--items", "all", "--release", "98a", "--yes"});
        status = restore.wait();
        lines = restore.errLines();
    });
    EXPECT_EQ(status, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         kWaiting,
                         "Folder in use: Another back up or restore is using the folder "
                         "C:\\Program Files\\Icq and did not finish within 10 seconds. Try "
                         "again when it has finished."}));
    // The first ran to its end, untouched.
    EXPECT_EQ(operations.lastResult().outcome, OperationOutcome::Completed);
    EXPECT_EQ(filesIn(host("D:\\Vellorin\\1")).size(), 2u);
}

}  // namespace
}  // namespace vellorin::testing
