// The fixed texts of the three Help windows, in UTF-8 with hard line breaks (CR LF): lines of
// at most 70 characters in the instructions and 52 in the support request (fewer in capitals),
// so that each stands whole in its window's text box in the program's face, and an empty line
// between paragraphs and between numbered steps. Each is marked for translation in the context
// of the Help window, which shows it translated.
#pragma once

namespace vellorin::ui {

extern const char* const kBackupInstructions;
extern const char* const kRestoreInstructions;
extern const char* const kSupportRequest;

}  // namespace vellorin::ui
