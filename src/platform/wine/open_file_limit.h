// How many files the process may hold open at once. A copy holds every folder of a data
// folder's tree open, two descriptors each (its source and its target), for as long as it runs,
// and its waiting replacements one each: a tree of some hundred folders is beyond the soft limit
// that sessions start with (often 1024), while the hard limit is far higher.
#pragma once

namespace vellorin::platform {

// Raises the process's soft limit of open descriptors to its hard limit. Never fails: where the
// limit cannot be raised it stays as it was.
void raiseOpenFileLimit();

}  // namespace vellorin::platform
