#include "ui/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <string>

#include "platform/translation.h"

namespace vellorin::ui {

namespace {

std::string lookUp(const char* context, const char* sourceText, int count) {
    return QCoreApplication::translate(context, sourceText, nullptr, count).toStdString();
}

}  // namespace

ProgramTranslations::ProgramTranslations(const QLocale& language, const QString& folder,
                                         QObject* parent)
    : QObject(parent) {
    // Installed first, so that it is asked last: the language's catalogue has the last word,
    // and a text it lacks still gets its English plural.
    const bool english = install(QStringLiteral("vellorin"), QLocale(QLocale::English), folder);
    found_ = language.language() == QLocale::English || language.language() == QLocale::C
                 ? english
                 : install(QStringLiteral("vellorin"), language, folder);
    // Qt's own texts (the boxes' buttons) follow only a language the program speaks: without
    // its catalogue every text stays English, the buttons too.
    if (found_ && language.language() != QLocale::English)
        install(QStringLiteral("qtbase"), language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    platform::installTextLookup(lookUp);
}

// Each translator takes itself out of the application as it goes; the lookup stays, as it asks
// whichever translators the application has.
ProgramTranslations::~ProgramTranslations() = default;

QString ProgramTranslations::folderBesideProgram() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/vellorin/translations");
}

// Loads `name`_<language>.qm from `folder` and installs it.
bool ProgramTranslations::install(const QString& name, const QLocale& language,
                                  const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
    return true;
}

bool installProgramTranslations(QCoreApplication& application) {
    auto* translations = new ProgramTranslations(
        QLocale::system(), ProgramTranslations::folderBesideProgram(), &application);
    return translations->found();
}

}  // namespace vellorin::ui
