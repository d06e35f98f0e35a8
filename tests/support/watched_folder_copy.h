// A real folder copy with a test's hands on each file: `before` runs on the copying thread just
// before a file is copied and may throw a RuntimeError, which becomes that file's failure as a
// failing disk's would; `after` runs once a file is in place. Both get the file's target as a
// Windows path (the target folder's path as the copy was given it, and the file's name) and may
// run on several threads at once.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/wine/wine_file_system.h"

namespace vellorin::testing {

class WatchedFolderCopy : public platform::FolderCopy {
public:
    using Hook = std::function<void(const std::string& target)>;

    WatchedFolderCopy(std::unique_ptr<platform::FolderCopy> real, std::string targetFolder,
                      Hook before, Hook after)
        : real_(std::move(real)),
          targetFolder_(std::move(targetFolder)),
          before_(std::move(before)),
          after_(std::move(after)) {}

    const std::vector<std::string>& names() const override { return real_->names(); }
    const std::vector<platform::FolderNotCopied>& foldersNotCopied() const override {
        return real_->foldersNotCopied();
    }

    void copy(std::size_t index, const Done& done) override {
        const std::string target = targetFolder_ + real_->names()[index];
        try {
            if (before_)
                before_(target);
        } catch (const std::exception&) {
            done(index, 0, std::current_exception());
            return;
        }
        real_->copy(index, [this, target, done](std::size_t i, std::uint64_t bytes,
                                                std::exception_ptr failure) {
            if (!failure && after_)
                after_(target);
            done(i, bytes, std::move(failure));
        });
    }
    void settle() override { real_->settle(); }
    void abandon() override { real_->abandon(); }
    void recheck() override { real_->recheck(); }
    void hearParts(PartCopied heard) override { real_->hearParts(std::move(heard)); }
    bool holdWhole(platform::WholeFolder how) override { return real_->holdWhole(std::move(how)); }
    std::optional<platform::Sha256Digest> digestOf(std::size_t index) const override {
        return real_->digestOf(index);
    }
    platform::WholePlacement placeWhole() override { return real_->placeWhole(); }
    platform::WholePlacement readBackPlaced(std::size_t together) override {
        return real_->readBackPlaced(together);
    }
    void giveModes(platform::CopyModes modes) override { real_->giveModes(modes); }

private:
    std::unique_ptr<platform::FolderCopy> real_;
    std::string targetFolder_;
    Hook before_;
    Hook after_;
};

// The real file system on a prefix, every folder copy of which is a WatchedFolderCopy: a test
// overrides the hook it needs. Both hooks may run on several copying threads at once.
class WatchedFileSystem : public platform::WineFileSystem {
public:
    using WineFileSystem::WineFileSystem;
    std::unique_ptr<platform::FolderCopy> openFolderCopy(std::string_view source,
                                                         std::string_view target) override {
        return std::make_unique<WatchedFolderCopy>(
            WineFileSystem::openFolderCopy(source, target), std::string(target),
            [this](const std::string& file) { beforeFileCopy(file); },
            [this](const std::string& file) { fileCopied(file); });
    }

protected:
    // Just before `target` is copied; a RuntimeError it throws becomes that file's failure.
    virtual void beforeFileCopy(const std::string& /*target*/) {}
    // Once `target` is in place.
    virtual void fileCopied(const std::string& /*target*/) {}
};

}  // namespace vellorin::testing
