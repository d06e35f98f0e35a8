#include "engine/folder_holds.h"

#include <thread>
#include <utility>

#include "engine/file_methods.h"
#include "platform/translation.h"

namespace vellorin {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{100};

}  // namespace

FolderInUse::FolderInUse(std::string folder)
    : std::runtime_error("folder in use: " + folder), folder_(std::move(folder)) {}

FolderHolds holdFolders(const OperationContext& context, const std::vector<std::string>& folders) {
    const auto deadline = std::chrono::steady_clock::now() + kFolderWait;
    FolderHolds held;
    for (const std::string& folder : folders) {
        for (;;) {
            if (std::unique_ptr<platform::FolderHold> hold =
                    context.platform.files.tryHoldFolder(folder)) {
                held.holds.push_back(std::move(hold));
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                throw FolderInUse(folder);
            if (!held.waited) {
                context.host.showNotice(platform::withArguments(
                    platform::translate("FolderHolds",
                                        "Waiting for another back up or restore to finish "
                                        "with %1..."),
                    {folder}));
                held.waited = true;
            }
            if (context.host.closeRequested())
                throw OperationAbandoned{};
            std::this_thread::sleep_for(kRetryEvery);
        }
    }
    return held;
}

MessageBox folderInUseBox(const std::string& folder) {
    return {.text = platform::withArguments(
                platform::translate("FolderHolds",
                                    "Another back up or restore is using the folder %1 and did "
                                    "not finish within 10 seconds.\r"
                                    "Try again when it has finished."),
                {folder}),
            .icon = MessageIcon::Exclamation,
            .title = platform::translate("FolderHolds", "Folder in use")};
}

}  // namespace vellorin
