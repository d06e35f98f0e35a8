// A group of registry changes written together: while a RegistryChangeGroup lives, the changes
// made through its registry are kept, and they are written once when it ends.
//
// Each call inside the group still checks what it can before writing (handles, rights, a Wine
// server running, a file that is not a registry) and returns that status as it would alone;
// only a failure of the final write itself is reported by end() instead of by the call.
#pragma once

#include "platform/registry.h"

namespace vellorin::platform {

class RegistryChangeGroup {
public:
    explicit RegistryChangeGroup(Registry& registry) : registry_(&registry) {
        registry_->beginChangeGroup();
    }
    RegistryChangeGroup(const RegistryChangeGroup&) = delete;
    RegistryChangeGroup& operator=(const RegistryChangeGroup&) = delete;
    ~RegistryChangeGroup() { end(); }

    // Writes the group's changes; the status of that write. Later calls return 0.
    LONG end() {
        if (registry_ == nullptr)
            return ERROR_SUCCESS;
        Registry& registry = *registry_;
        registry_ = nullptr;
        return registry.endChangeGroup();
    }

private:
    Registry* registry_;
};

}  // namespace vellorin::platform
