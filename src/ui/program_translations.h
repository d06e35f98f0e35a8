// The window's translations: the program's English catalogue (the singular and plural of the texts
// with a number), the catalogue of the user's language, and Qt's own catalogue for that language
// (its buttons and standard texts), installed into the running application, with the text lookup of
// the layers without Qt (platform/translation.h) pointed at them. Every catalogue is a
// vellorin_<language>.qm in share/vellorin/translations beside the program's bin folder, in the
// installed tree and in the build tree alike. Without a catalogue for the user's language every
// text is English, exactly as the sources and the English catalogue have it.
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>
#include <vector>

class QCoreApplication;

namespace vellorin::ui {

// The translators of one language, installed while the object lives.
class ProgramTranslations : public QObject {
public:
    // Installs the catalogues for `language` from `folder`, and the text lookup.
    ProgramTranslations(const QLocale& language, const QString& folder, QObject* parent = nullptr);
    // Removes them again.
    ~ProgramTranslations() override;

    // Whether the language's own catalogue was found (English always counts as found when the
    // English catalogue is there).
    bool found() const { return found_; }

    // Where the catalogues lie beside the running program: <bin>/../share/vellorin/translations.
    static QString folderBesideProgram();

private:
    bool install(const QString& name, const QLocale& language, const QString& folder);

    std::vector<std::unique_ptr<QTranslator>> translators_;  // in the order installed
    bool found_ = false;                                     // the language's catalogue was there
};

// Installs the translations for the user's language from beside the program, for as long as
// `application` lives. Returns true when the program's own catalogue for that language was found.
// The window's start calls it; the command line reads the same catalogues without Qt
// (cli/console_translations.h).
bool installProgramTranslations(QCoreApplication& application);

}  // namespace vellorin::ui
