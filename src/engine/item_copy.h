// One item's copy inside a backup or a restore, with what it left behind recorded in the
// operation's result: the files CopyFile did not copy (those that kept changing apart), the
// folders below it that could not be read or made, and the source folder when it was not there.
#pragma once

#include <string>
#include <string_view>

#include "engine/operation_context.h"
#include "engine/operation_result.h"

namespace vellorin {

struct ItemCopy {
    std::string source;        // the folder copied from, as the copy plan builds it
    std::string target;        // the folder copied into
    std::string_view shownAs;  // the item's folder in the ICQ installation ("Db"), naming files
};

// Copies `copy` with CopyFile and adds what was left out to `result`. A source folder that is
// not there is recorded and copied from no further; any other failure to examine it is left to
// CopyFile's own listing, whose errors pass to the caller as they do there.
void copyItem(const OperationContext& context, const ItemCopy& copy, OperationResult& result);

}  // namespace vellorin
