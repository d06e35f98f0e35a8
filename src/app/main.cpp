// Vellorin: backs up and restores the messenger's contact lists, bookmarks and account folders.
#include "app/program.h"
#include "app/windows_module.h"

int main(int argc, char** argv) {
    return vellorin::app::run(argc, argv, vellorin::app::runWindowFromModule);
}
