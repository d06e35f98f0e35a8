// The two captions of the action button cmdBackRest that are the main window's mode. The window
// keeps no mode of its own: every part that depends on the mode compares the caption, exactly
// and case-sensitively, with one of these, and a backup or a restore puts its caption back when
// it ends. The captions compared are those in the program's language.
#pragma once

#include <string>
#include <string_view>

#include "engine/operation_kind.h"
#include "platform/translation.h"

namespace vellorin {

inline constexpr const char* kBackUpNowCaption =
    VELLORIN_TRANSLATE_NOOP("Captions", "&Back up now");
inline constexpr const char* kRestoreNowCaption =
    VELLORIN_TRANSLATE_NOOP("Captions", "&Restore now");

// The captions as the button shows them.
inline std::string backUpNowCaption() {
    return platform::translate("Captions", kBackUpNowCaption);
}
inline std::string restoreNowCaption() {
    return platform::translate("Captions", kRestoreNowCaption);
}

// Whether `caption` is one of the two mode captions: an operation that puts it back has ended;
// any other caption is a step of one that runs.
inline bool isModeCaption(std::string_view caption) {
    return caption == backUpNowCaption() || caption == restoreNowCaption();
}

// The operation the action button starts under `caption`: the restore when it is exactly the
// restore caption, the backup under every other caption (a progress caption included).
inline OperationKind operationForCaption(std::string_view caption) {
    return caption == restoreNowCaption() ? OperationKind::Restore : OperationKind::Backup;
}

}  // namespace vellorin
