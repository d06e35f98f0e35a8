// The backup: records the save folder in the registry, checks the ICQ folder and the selection,
// creates the backup set with its information file and numbered folders, copies the ticked ICQ
// data into it with progress captions, makes it durable and reports where it was saved.
//
// A RuntimeError 52 that the file methods do not handle ends the backup with the "ICQ not
// found!" box and the ICQ side back on "c:\"; any other failure ends it with a critical box
// naming the failure. The caption reads "&Back up now" again whenever the backup ends after
// its checks. Throws OperationAbandoned when the window is closed between two files.
#pragma once

#include <memory>

#include "engine/operation_context.h"
#include "registry_agent/cls_registry_agent.h"

namespace vellorin {

// `keptAgent` receives the run's new registry agent, replacing the previous run's.
void runBackup(const OperationContext& context, std::unique_ptr<clsRegistryAgent>& keptAgent);

}  // namespace vellorin
