// The outside world in one place: what the program's layers above are handed at start.
#pragma once

#include "platform/file_system.h"
#include "platform/program_activity.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/user_account.h"

namespace vellorin::platform {

struct Platform {
    FileSystem& files;
    Registry& registry;
    UserAccount& user;
    Shell& shell;
    // Whether Windows programs still run; none is assumed where nothing can tell.
    const ProgramActivity* programs = nullptr;
};

}  // namespace vellorin::platform
