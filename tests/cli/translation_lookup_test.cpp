// The command line's lookup of the catalogues against Qt's, which the window uses: for every
// text of the sources (the template translations/vellorin.ts) and the words the command line
// takes from Qt's own catalogue, in each language, with and without a number, both give the
// same text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "cli/console_translations.h"
#include "ui/program_translations.h"

namespace vellorin::cli {
namespace {

// The test gathers messages from the template and from a short list of its own, then asks both
// lookups for each one in four languages and compares the answers. What it compares is agreement
// between the two, not whether a translation is right.
struct Message {
    std::string context;
    std::string source;
    bool numerus = false;
};

// A <source> element's text, with its <byte value="xd"/> as the byte it stands for.
std::string sourceText(QXmlStreamReader& xml) {
    std::string text;
    // Begins on the opening tag and stops at the closing source tag. The end of a byte element is
    // an end too, hence the test of the name. For the value xd, the x is dropped and d read as
    // hexadecimal 13, a carriage return.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"source") {
        if (xml.isCharacters())
            text += xml.text().toString().toStdString();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += static_cast<char>(xml.attributes()
                                          .value(QLatin1StringView("value"))
                                          .mid(1)
                                          .toString()
                                          .toInt(nullptr, 16));
        // Broken or truncated XML never brings the closing tag, and without this the loop would
        // not end.
        if (xml.atEnd())
            break;
    }
    return text;
}

std::vector<Message> templateMessages() {
    QFile file(QStringLiteral(VELLORIN_TRANSLATION_SOURCES "/vellorin.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    // Context and numerus carry over from one element to the next: a name holds for the messages
    // after it, and each message sets numerus afresh before its source is read.
    std::string context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText().toStdString();
        else if (xml.name() == u"message")
            numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
        else if (xml.name() == u"source")
            messages.push_back({context, sourceText(xml), numerus});
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The help's frame and the reader's errors, from Qt's catalogue; and a text no catalogue has.
    for (const char* text :
         {"Usage: %1", "[options]", "Options:", "Arguments:", "Unknown option '%1'.",
          "Unknown options: %1.", "Missing value after '%1'.", "Unexpected value after '%1'."})
        messages.push_back({"QCommandLineParser", text, false});
    // Here both sides have to fall back in the same way, Qt by returning the source text.
    messages.push_back({"CommandLine", "No catalogue has this text.", false});
    return messages;
}

TEST(TranslationLookup, TheCommandLineReadsEveryTextAsTheWindowDoes) {
    const std::vector<Message> messages = templateMessages();
    // Keeps the test from passing on an unread or nearly empty template, where there would be
    // little to compare.
    ASSERT_GT(messages.size(), 300u);
    // Chosen around the Russian forms: 1, 21, 101 and 1001 take the first, 2 to 4 and 22 the
    // second, and 0, 5, 11, 12, 14, 25, 111 and 1000 the third. German and English set only 1
    // apart.
    const std::vector<int> counts = {0,  1,  2,  3,  4,   5,   11,   12,
                                     14, 21, 22, 25, 101, 111, 1000, 1001};
    // Each row names one language twice, as a locale for Qt and as a MessageLanguage for the
    // console, where the empty one is English. The two have to agree, or different catalogues are
    // compared.
    const struct {
        const char* locale;
        MessageLanguage language;
    } languages[] = {{"en_US", {}},
                     {"de_DE", {false, {"de_DE"}}},
                     {"ru_RU", {false, {"ru_RU"}}},
                     {"fr_FR", {false, {"fr_FR"}}}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        // QCoreApplication::translate asks the application's installed translators, so this object
        // has to live through the loop. The console object is asked directly and isn't installed.
        const ui::ProgramTranslations qt(QLocale(QString::fromLatin1(language.locale)),
                                         QStringLiteral(VELLORIN_CATALOGUE_FOLDER));
        const ConsoleTranslations console(language.language, VELLORIN_CATALOGUE_FOLDER,
                                          ConsoleTranslations::qtFolder());
        EXPECT_EQ(console.found(), qt.found());
        std::size_t differing = 0;
        for (const Message& message : messages) {
            // For Qt, -1 means no number, so a text without plural forms is looked up once and not
            // once for each count.
            const std::vector<int> numbers = message.numerus ? counts : std::vector<int>{-1};
            for (const int n : numbers) {
                const std::string expected =
                    QCoreApplication::translate(message.context.c_str(), message.source.c_str(),
                                                nullptr, n)
                        .toStdString();
                const std::string read =
                    console.translate(message.context.c_str(), message.source.c_str(), n);
                // Differences are counted in full but only the first five are printed: with 12,
                // five are shown and the check after the loop reports 12.
                if (read != expected && ++differing <= 5)
                    ADD_FAILURE() << message.context << " / " << message.source << " (" << n
                                  << "): Qt gives \"" << expected << "\", the command line \""
                                  << read << "\"";
            }
        }
        EXPECT_EQ(differing, 0u);
    }
}

}  // namespace
}  // namespace vellorin::cli
