// The entry point of the test programs that need Qt's core but no window (the engine, the command
// line, the program run as a process): the QCoreApplication lives for the whole run, and the
// program's English catalogue from the build tree, read as the command line reads it, gives the
// texts with a number their singular and plural as the program shows them.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "cli/console_translations.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    const vellorin::cli::ConsoleTranslations english(
        vellorin::cli::MessageLanguage{}, VELLORIN_CATALOGUE_FOLDER,
        vellorin::cli::ConsoleTranslations::qtFolder());
    english.install();
    return RUN_ALL_TESTS();
}
