#include "cli/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

#include "platform/translation.h"

namespace vellorin::cli {

namespace {

std::string lookUp(const char* context, const char* sourceText) {
    return QCoreApplication::translate(context, sourceText).toStdString();
}

// Loads `name`_<language>.qm from `folder` into a translator owned by `application`.
bool install(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

bool installProgramTranslations(QCoreApplication& application) {
    // Beside the program as it is installed or unpacked: <prefix>/bin and
    // <prefix>/share/vellorin/translations.
    const QString own =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vellorin/translations");
    const bool found = install(application, QStringLiteral("vellorin"), own);
    // Qt's own texts (the boxes' buttons) follow only a language the program speaks: without
    // its catalogue every text stays English, the buttons too.
    if (found)
        install(application, QStringLiteral("qtbase"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    platform::installTextLookup(lookUp);
    return found;
}

}  // namespace vellorin::cli
