// The entry point of every GUI test program: the QApplication lives for the whole run and is
// gone before the program ends. The windows speak English from the program's catalogues in the
// build tree, as the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui_test_support.h"
#include "ui/program_look.h"
#include "ui/program_translations.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The program's own style and faces, as the program itself sets them.
    vellorin::ui::useProgramLook();
    const vellorin::ui::ProgramTranslations english(QLocale(QLocale::English),
                                                    QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
    return RUN_ALL_TESTS();
}
