// Whether a file system writes a file's data before it commits a rename that replaces another
// file, so that a crash right after such a rename leaves the new content or the old one, never
// an empty file.
//
// Only ext4 promises that, and only with its journal in data=ordered (or data=journal) mode and
// with auto_da_alloc on (its default). An ext4 without a journal, one mounted data=writeback or
// noauto_da_alloc, and every other file system do not: there the new data must be flushed before
// the rename. The answer is read from what the kernel says of the mounted file system
// (/sys/fs/ext4/<device>/journal_task, /proc/fs/ext4/<device>/options); whatever cannot be read
// counts as "does not order".
#pragma once

#include <string_view>

namespace vellorin::platform {

// The rule, on the kernel's own texts: `journalTask` is the content of journal_task ("<none>"
// without a journal), `options` that of the options file (one option a line, as the kernel lists
// them for the mounted file system).
bool ext4OrdersReplacingRenames(std::string_view journalTask, std::string_view options);

// The rule for the file system that holds the open file or folder `fd`.
bool ordersReplacingRenames(int fd);

}  // namespace vellorin::platform
