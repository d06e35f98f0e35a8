// The program's translations: for the user's language, the program's own catalogue
// (share/vellorin/translations/vellorin_<language>.qm beside the installed program) and then
// Qt's (its buttons and standard texts), installed into the running application, and the text
// lookup of the layers without Qt (platform/translation.h) pointed at them. Without the program's
// catalogue for the language every text stays English, exactly as the sources have them.
#pragma once

class QCoreApplication;

namespace vellorin::cli {

// Loads and installs the translators into `application` (they live as long as it does) and
// installs the text lookup. Returns true when the program's own catalogue was found. Both starts
// call it, the command line's and the window's; it needs Qt's core only.
bool installProgramTranslations(QCoreApplication& application);

}  // namespace vellorin::cli
