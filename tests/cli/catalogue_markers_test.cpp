// What a translation must keep of its English text, in every catalogue of translations/: each
// part that changes (%1 to %9, and %n for the number), the accelerator (&) of a caption, and a
// box's lines, which a lone carriage return breaks. A translation without a %1 would drop a
// folder's name from its box; one without the accelerator would leave a button without its key.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    std::vector<QString> translations;  // one, or one for each plural form
};

// The text between the element's start and end, a <byte value="xd"/> read as a carriage return.
QString readText(QXmlStreamReader& reader) {
    QString text;
    while (reader.readNext() != QXmlStreamReader::EndElement || reader.name() == u"byte") {
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == u"byte")
            text += QChar(
                reader.attributes().value(QStringLiteral("value")).toString().toInt(nullptr, 16));
    }
    return text;
}

std::vector<Message> messagesOf(const QString& file) {
    QFile ts(file);
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader reader(&ts);
    std::vector<Message> messages;
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"name")
            context = reader.readElementText();
        else if (reader.name() == u"message")
            messages.push_back({context, {}, {}});
        else if (reader.name() == u"source")
            messages.back().source = readText(reader);
        else if (reader.name() == u"translation" || reader.name() == u"numerusform") {
            const QString text = readText(reader);
            if (!text.trimmed().isEmpty())
                messages.back().translations.push_back(text);
        }
    }
    EXPECT_FALSE(reader.hasError())
        << file.toStdString() << ": " << reader.errorString().toStdString();
    return messages;
}

// The markers of `text` that a translation keeps: its parts, its accelerator and its lone
// carriage returns.
std::multiset<QString> markersOf(const QString& text) {
    std::multiset<QString> markers;
    static const QRegularExpression marker(QStringLiteral("%[1-9n]|&&|&|\r(?!\n)"));
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
        const QString found = match.captured();
        if (found == u"&&")
            continue;
        // A part may stand twice in a translation; it must stand at least once.
        if (found.startsWith(u'%') && markers.count(found) != 0)
            continue;
        markers.insert(found == u"\r" ? QStringLiteral("a lone carriage return") : found);
    }
    return markers;
}

std::string listed(const std::multiset<QString>& markers) {
    std::string text;
    for (const QString& marker : markers)
        text += " [" + marker.toStdString() + "]";
    return text;
}

TEST(TranslationCatalogues, EveryTranslationKeepsTheMarkersOfItsText) {
    const QDir folder(QStringLiteral(VELLORIN_TRANSLATION_SOURCES));
    const QStringList files = folder.entryList({QStringLiteral("vellorin_*.ts")});
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        for (const Message& message : messagesOf(folder.filePath(file))) {
            for (const QString& translation : message.translations) {
                EXPECT_EQ(listed(markersOf(translation)), listed(markersOf(message.source)))
                    << message.context.toStdString() << ": \"" << message.source.toStdString()
                    << "\" as \"" << translation.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
