// The restore: checks the ICQ folder and the backup set, checks the selection, asks for
// confirmation, copies the chosen numbered folders of the set back into the ICQ folder, makes
// the copies durable and reports what was restored. It writes nothing to the registry. It
// claims success only when everything was copied; otherwise its closing box says the restore is
// incomplete and names what was left out.
//
// Before the confirmation it refuses to start while Windows programs still run in the prefix,
// and asks again when the set carries the mark of a backup that did not finish. These
// refusals, the boxes that say the ICQ folder or the set is not found, that nothing is selected
// or no release chosen, and Cancel on the confirmation change nothing, the caption included.
// A failure the file methods do not handle (a source folder that cannot be listed) ends the
// restore with the box that says the set's path must include its "Vellorin" folder; a failed flush
// ends it with a critical box naming the failure. Throws OperationAbandoned when the window is
// closed between two files.
#pragma once

#include "engine/operation_context.h"
#include "engine/operation_result.h"

namespace vellorin {

OperationResult runRestore(const OperationContext& context);

}  // namespace vellorin
