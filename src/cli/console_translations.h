// The program's translations without Qt, for the command line: the catalogues the window
// installs into Qt (its English one, with the singular and plural of the texts with a number;
// the one of the user's language; Qt's own for that language, which has the words of the
// help's frame), read with QmCatalogue and asked in the order Qt asks its translators, the last
// installed first. The text lookup of the layers without Qt (platform/translation.h) is pointed
// at them, so every text reads as the window would show it.
#pragma once

#include <string>
#include <vector>

#include "cli/message_language.h"
#include "cli/qm_catalogue.h"

namespace vellorin::cli {

class ConsoleTranslations {
public:
    // The catalogues for `language`: vellorin_<language>.qm from `folder`, and Qt's
    // qtbase_<language>.qm from `qtFolder` when the program's own was found.
    ConsoleTranslations(const MessageLanguage& language, const std::string& folder,
                        const std::string& qtFolder);

    // Whether the language's own catalogue was found (English counts as found when the
    // English catalogue is there).
    bool found() const { return found_; }

    // `sourceText` in `context` as QCoreApplication::translate gives it with these catalogues
    // installed: the first catalogue that has it, else the text itself; a `count` of 0 or more
    // picks the plural form and replaces "%n".
    std::string translate(const char* context, const char* sourceText, int count) const;

    // Points platform::translate at these catalogues while the object lives.
    void install() const;
    ~ConsoleTranslations();
    ConsoleTranslations(const ConsoleTranslations&) = delete;
    ConsoleTranslations& operator=(const ConsoleTranslations&) = delete;

    // Where the program's catalogues lie beside the running program:
    // <bin>/../share/vellorin/translations.
    static std::string folderBesideProgram();

    // Where Qt's own catalogues lie.
    static std::string qtFolder();

private:
    bool add(const std::string& folder, const std::string& name,
             const std::vector<std::string>& languages);

    std::vector<QmCatalogue> catalogues_;  // in the order asked
    bool found_ = false;
};

// A text of Qt's own that the command line says as Qt always said it: the frame of the help
// and the reader's errors, in the words of Qt's catalogue for the language. Such texts belong
// to that catalogue, not to the program's: the context is not written where lupdate would
// collect it.
std::string qtText(const char* sourceText);

// The catalogues of this process's language from beside the program, installed for the rest
// of the process. They are read on a thread of their own while the command line is read and
// the prefix found: the first text asked for waits for them.
void installConsoleTranslations();

}  // namespace vellorin::cli
