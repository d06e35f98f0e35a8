// Which ANSI code page a Windows machine uses, as its registry says: the value "ACP" under
// HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Nls\Codepage. Wine keeps it in step with
// the prefix's locale.
#pragma once

#include "platform/registry.h"

namespace vellorin::platform {

// The code page the registry names; Windows-1252 when the value is missing, is not a number, or
// names a code page the program cannot convert.
int registryAnsiCodePage(Registry& registry);

// Makes that code page the ANSI code page (code_page.h) and returns it.
int useRegistryAnsiCodePage(Registry& registry);

}  // namespace vellorin::platform
