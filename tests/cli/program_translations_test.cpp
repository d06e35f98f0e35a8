// The program's catalogues from the build tree, as the command line reads them for a language:
// the language the environment chooses, the engine's texts with a number in the form each
// language's grammar gives them, a language without a catalogue in English, a backup set's
// information file English in any, and a catalogue cut short or damaged read without harm.
#include "cli/console_translations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cli/message_language.h"
#include "cli/qm_catalogue.h"
#include "engine/backup_set.h"
#include "engine/closing_report.h"

namespace vellorin::cli {
namespace {

MessageLanguage speaking(const char* language) {
    return {false, {language}};
}

// The first line of the closing report for `files` files not copied.
std::string notCopiedLine(std::size_t files) {
    OperationResult result;
    result.filesNotCopied.assign(files, "Db\\1234.dat");
    const std::string lines = leftOutLines(result);
    return lines.substr(0, lines.find('\r'));
}

// The English catalogue of the test's main() again once a test is over.
class ProgramTranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { english_.install(); }

private:
    ConsoleTranslations english_{MessageLanguage{}, VELLORIN_CATALOGUE_FOLDER,
                                 ConsoleTranslations::qtFolder()};
};

TEST_F(ProgramTranslationsTest, TextsWithANumberTakeTheFormOfTheirLanguage) {
    struct Case {
        MessageLanguage language;
        bool found;
        std::vector<std::pair<std::size_t, const char*>> lines;
    };
    const Case cases[] = {
        {{}, true, {{1, "1 file was not copied:"}, {2, "2 files were not copied:"}}},
        {speaking("de_DE"),
         true,
         {{1, "1 Datei wurde nicht kopiert:"}, {3, "3 Dateien wurden nicht kopiert:"}}},
        {speaking("ru"),
         true,
         {{1, "1 файл не скопирован:"},
          {3, "3 файла не скопированы:"},
          {5, "5 файлов не скопировано:"},
          {11, "11 файлов не скопировано:"},
          {21, "21 файл не скопирован:"},
          {22, "22 файла не скопированы:"}}},
        // No catalogue: the English one below it still gives the forms.
        {speaking("fr_FR"),
         false,
         {{1, "1 file was not copied:"}, {7, "7 files were not copied:"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.languages.empty() ? "en" : c.language.languages.front());
        const ConsoleTranslations translations(c.language, VELLORIN_CATALOGUE_FOLDER,
                                               ConsoleTranslations::qtFolder());
        translations.install();
        EXPECT_EQ(translations.found(), c.found);
        for (const auto& [files, line] : c.lines)
            EXPECT_EQ(notCopiedLine(files), line) << files;
    }
}

// Another installation, in whatever language, reads the set's information file.
TEST_F(ProgramTranslationsTest, TheInformationFileStaysEnglish) {
    const std::string english = informationFileBytes("D:\\Vellorin");
    for (const char* language : {"de", "ru"}) {
        const ConsoleTranslations translations(speaking(language), VELLORIN_CATALOGUE_FOLDER,
                                               ConsoleTranslations::qtFolder());
        ASSERT_TRUE(translations.found()) << language;
        translations.install();
        EXPECT_EQ(informationFileBytes("D:\\Vellorin"), english) << language;
    }
}

// LC_ALL, else LC_MESSAGES, else LANG; C and English speak English; LANGUAGE lists the
// languages to look for, and its first entry with a territory decides the language.
TEST(MessageLanguage, FollowsTheEnvironmentAsTheSystemLocaleDoes) {
    const struct {
        std::map<std::string, std::string> environment;
        bool english;
        std::vector<std::string> languages;
    } cases[] = {
        {{}, true, {}},
        {{{"LC_ALL", "C.UTF-8"}}, true, {}},
        {{{"LANG", "POSIX"}}, true, {}},
        {{{"LANG", "en_GB.UTF-8"}}, true, {}},
        {{{"LANG", "de_DE.UTF-8"}}, false, {"de_DE"}},
        {{{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, false, {"ru_RU"}},
        {{{"LC_MESSAGES", "ru_RU.KOI8-R"}, {"LANG", "en_US.UTF-8"}}, false, {"ru_RU"}},
        {{{"LC_ALL", ""}, {"LANG", "de_AT@euro"}}, false, {"de_AT"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:ru"}}, false, {"de", "ru"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:de"}}, true, {}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru"}}, true, {}},
        {{{"LANG", "C"}, {"LANGUAGE", "de_DE"}}, true, {}},
        {{{"LANG", "sr_RS@latin"}}, false, {"sr_RS"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.environment));
        const MessageLanguage language = messageLanguage([&test](const char* name) -> const char* {
            const auto found = test.environment.find(name);
            return found == test.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(language.english, test.english);
        if (!test.english) {
            EXPECT_EQ(language.languages, test.languages);
        }
    }
}

// "de_AT" finds vellorin_de.qm; a language without one finds nothing.
TEST(MessageLanguage, ACatalogueIsFoundByItsLanguage) {
    const std::string folder = VELLORIN_CATALOGUE_FOLDER;
    EXPECT_EQ(catalogueFile(folder, "vellorin", {"de_AT"}), folder + "/vellorin_de.qm");
    EXPECT_EQ(catalogueFile(folder, "vellorin", {"fr_FR", "ru"}), folder + "/vellorin_ru.qm");
    EXPECT_EQ(catalogueFile(folder, "vellorin", {"fr_FR"}), std::nullopt);
}

// Every length a catalogue could be cut to, and every byte after its magic spoilt: it
// is refused or read, and a lookup never reads past its end (the sanitizers' run would say).
TEST(QmCatalogue, ACatalogueCutShortOrDamagedIsReadWithoutHarm) {
    std::ifstream file(std::string(VELLORIN_CATALOGUE_FOLDER) + "/vellorin_en.qm",
                       std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(whole.size(), 100u);
    const char* context = "ClosingReport";
    const char* text = "%n file(s) were not copied:\r";
    const std::optional<QmCatalogue> intact = QmCatalogue::fromBytes(whole);
    ASSERT_TRUE(intact);
    EXPECT_EQ(intact->find(context, text, "", 2), "%n files were not copied:\r");
    for (std::size_t size = 0; size < whole.size(); ++size)
        if (const std::optional<QmCatalogue> cut = QmCatalogue::fromBytes(whole.substr(0, size)))
            (void)cut->find(context, text, "", 2);
    for (std::size_t at = 16; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(0xff);
        if (const std::optional<QmCatalogue> read = QmCatalogue::fromBytes(damaged))
            (void)read->find(context, text, "", 2);
    }
    EXPECT_FALSE(QmCatalogue::fromBytes("not a catalogue"));
    EXPECT_FALSE(QmCatalogue::open("/nonexistent/vellorin_en.qm"));
}

}  // namespace
}  // namespace vellorin::cli
