// The two captions of the action button cmdBackRest that are the main window's mode. The window
// keeps no mode of its own: every part that depends on the mode compares the caption, exactly
// and case-sensitively, with one of these, and a backup or a restore puts its caption back when
// it ends.
#pragma once

namespace vellorin {

inline constexpr const char* kBackUpNowCaption = "&Back up now";
inline constexpr const char* kRestoreNowCaption = "&Restore now";

}  // namespace vellorin
