#include "app/windows_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace vellorin::app {

namespace {

using WindowsEntry = int (*)(int, char**, const cli::CommandLine*);

// The module beside the program: bin/vellorin and lib/vellorin/modules/, in the build tree as
// installed. Found from the program's own file, since a search by name would depend on who
// asks (a sanitizer's dlopen asks in its own name).
std::filesystem::path modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return program.parent_path().parent_path() / "lib" / "vellorin" / "modules" /
           "vellorin-windows.so";
}

}  // namespace

int runWindowFromModule(int argc, char** argv, const cli::CommandLine& commandLine) {
    // Loaded for good: the windows' code runs until the program ends.
    void* module = ::dlopen(modulePath().c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto entry = module == nullptr
                           ? nullptr
                           : reinterpret_cast<WindowsEntry>(::dlsym(module, kWindowsEntry));
    if (entry == nullptr) {
        const char* reason = ::dlerror();
        std::cerr << "vellorin: the windows cannot be loaded: "
                  << (reason != nullptr ? reason : "no entry point") << '\n';
        return 1;
    }
    return entry(argc, argv, &commandLine);
}

}  // namespace vellorin::app
