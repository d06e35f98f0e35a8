#include "app/windows_module.h"

#include <dlfcn.h>

#include <iostream>

namespace vellorin::app {

namespace {

using WindowsEntry = int (*)(int, char**, const cli::CommandLine*);

}  // namespace

int runWindowFromModule(int argc, char** argv, const cli::CommandLine& commandLine) {
    // Loaded for good: the windows' code runs until the program ends.
    void* module = ::dlopen("vellorin-windows.so", RTLD_LAZY | RTLD_LOCAL);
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
