// The two operations the action button starts: the backup of the ICQ folder into a backup set,
// and the restore of a backup set into the ICQ folder. The window reads which one from its
// caption (operationForCaption, captions.h); the command line names it.
#pragma once

namespace vellorin {

enum class OperationKind { Backup, Restore };

}  // namespace vellorin
