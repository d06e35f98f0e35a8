// The program's catalogues from the build tree, as the program installs them for a language:
// the engine's texts with a number take the form each language's grammar gives them, a language
// without a catalogue is English, and a backup set's information file is English in any.
#include "cli/program_translations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backup_set.h"
#include "engine/closing_report.h"

namespace vellorin::cli {
namespace {

// The first line of the closing report for `files` files not copied.
std::string notCopiedLine(std::size_t files) {
    OperationResult result;
    result.filesNotCopied.assign(files, "Db\\1234.dat");
    const std::string lines = leftOutLines(result);
    return lines.substr(0, lines.find('\r'));
}

TEST(ProgramTranslations, TextsWithANumberTakeTheFormOfTheirLanguage) {
    struct Case {
        const char* language;
        bool found;
        std::vector<std::pair<std::size_t, const char*>> lines;
    };
    const Case cases[] = {
        {"en", true, {{1, "1 file was not copied:"}, {2, "2 files were not copied:"}}},
        {"de", true, {{1, "1 Datei wurde nicht kopiert:"}, {3, "3 Dateien wurden nicht kopiert:"}}},
        {"ru",
         true,
         {{1, "1 файл не скопирован:"},
          {3, "3 файла не скопированы:"},
          {5, "5 файлов не скопировано:"},
          {11, "11 файлов не скопировано:"},
          {21, "21 файл не скопирован:"},
          {22, "22 файла не скопированы:"}}},
        // No catalogue: the English one below it still gives the forms.
        {"fr", false, {{1, "1 file was not copied:"}, {7, "7 files were not copied:"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const ProgramTranslations translations(QLocale(QString::fromLatin1(c.language)),
                                               QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
        EXPECT_EQ(translations.found(), c.found);
        for (const auto& [files, line] : c.lines)
            EXPECT_EQ(notCopiedLine(files), line) << files;
    }
}

// Another installation, in whatever language, reads the set's information file.
TEST(ProgramTranslations, TheInformationFileStaysEnglish) {
    const std::string english = informationFileBytes("D:\\Vellorin");
    for (const char* language : {"de", "ru"}) {
        const ProgramTranslations translations(QLocale(QString::fromLatin1(language)),
                                               QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
        ASSERT_TRUE(translations.found()) << language;
        EXPECT_EQ(informationFileBytes("D:\\Vellorin"), english) << language;
    }
}

}  // namespace
}  // namespace vellorin::cli
