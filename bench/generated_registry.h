// A system.reg of any size in Wine's format, made up for the benchmarks.
//
// The keys look like the ones a real prefix holds (classes with their servers, file types,
// interfaces, uninstall entries, services, empty leaves, binary blobs), about 220 bytes per key
// on average, as in a prefix made by wineboot (1.7 MB, 8,000 keys). Wine's order is kept: parents
// before children, siblings by name.
#pragma once

#include <cstddef>
#include <string>

namespace vellorin::bench {

struct GeneratedRegistry {
    std::string text;
    std::size_t keys = 0;  // key sections
};

// A registry file of at least `bytes` bytes.
GeneratedRegistry generateRegistry(std::size_t bytes);

}  // namespace vellorin::bench
