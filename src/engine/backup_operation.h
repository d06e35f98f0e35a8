// The backup: records the save folder in the registry, checks the ICQ folder and the selection,
// creates the backup set with its numbered folders, copies the ticked ICQ data into it with
// progress captions, writes its information file, makes it durable and reports where it was
// saved. It claims success only when everything was copied; otherwise its closing box says the
// backup is incomplete and names what was left out (backup_set.h says how a backup cut short
// stays recognisable). When the two locations could not be remembered, one more box says so.
//
// A RuntimeError 52 that the file methods do not handle ends the backup with the "ICQ not
// found!" box and the ICQ side back on "c:\"; any other failure ends it with a critical box
// naming the failure. The caption reads "&Back up now" again whenever the backup ends after
// its checks. Throws OperationAbandoned when the window is closed between two files.
#pragma once

#include <memory>

#include "engine/operation_context.h"
#include "engine/operation_result.h"
#include "registry_agent/cls_registry_agent.h"

namespace vellorin {

// `keptAgent` receives the run's new registry agent, replacing the previous run's.
OperationResult runBackup(const OperationContext& context,
                          std::unique_ptr<clsRegistryAgent>& keptAgent);

}  // namespace vellorin
