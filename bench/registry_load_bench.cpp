// Loading a large system.reg: generates a file of about 2 MB in Wine's format (thousands of
// keys, every value type), then times opening the registry on it and looking one value up,
// from the file on disk to the value's bytes. Prints the best rate in MB/s over several runs.
//
// Usage: registry_load_bench [runs]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/code_page.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"
#include "platform/wine/registry/wine_registry.h"

namespace fs = std::filesystem;
using namespace vellorin::platform;

namespace {

constexpr std::size_t kTargetSize = 2 * 1024 * 1024;

// The view's length counts, not the first null, so lists with nulls inside pass through whole
// before one more null is added.
std::string utf16z(std::u16string_view text) {
    return utf16ToBytes(std::u16string(text) + u'\0');
}

std::string hexTime(unsigned index) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "#time=1dd91ae%08x\n", 0xefee0000u + index);
    return buffer;
}

// One key section in Wine's format with a value of every type.
void appendKey(unsigned index, std::string& out) {
    char path[160];
    // Vendors repeat every 37 keys, so one vendor's components are scattered through the file
    // instead of standing together. Index 7 gives Vendor 07 and Component 00007, the key that main
    // looks up; changing this pattern means changing that path too.
    std::snprintf(path, sizeof path, "[Software\\\\Vendor %02u\\\\Product\\\\Component %05u] %u\n",
                  index % 37, index, 1797900842u + index);
    out += '\n';
    out += path;
    out += hexTime(index);
    const std::u16string number = utf8ToUtf16(std::to_string(index));
    out += formatValueEntry(u"", REG_SZ, utf16z(u"Default text of component " + number));
    std::string binary;
    for (unsigned i = 0; i < 48; ++i)
        binary += static_cast<char>((index * 7 + i) & 0xFF);
    out += formatValueEntry(u"Blob", REG_BINARY, binary);
    std::string dword(4, '\0');
    for (int i = 0; i < 4; ++i)
        dword[i] = static_cast<char>((index >> (8 * i)) & 0xFF);
    out += formatValueEntry(u"Count", REG_DWORD, dword);
    out += formatValueEntry(u"Expand", REG_EXPAND_SZ, utf16z(u"%ProgramFiles%\\Vendor\\" + number));
    // The quotes in the name and the backslashes and non-ASCII letters in the data make the reader
    // undo escapes, not just copy plain text.
    out += formatValueEntry(u"Install \"Path\"", REG_SZ,
                            utf16z(u"C:\\Program Files\\Caf\xe9 \x4e2d\\" + number));
    // The explicit length keeps the literal from ending at its first null: 5 + 6 + 5 letters and
    // three nulls make 19. The null that utf16z adds is the empty string that ends the list.
    out += formatValueEntry(u"List", REG_MULTI_SZ,
                            utf16z(std::u16string(u"first\0second\0third\0", 19)));
    out += formatValueEntry(u"None", REG_NONE, "");
    // Eight bytes with the index in both halves: index 7 is stored as 0x0000000700000007.
    out += formatValueEntry(u"Stamp", REG_QWORD, dword + dword);
}

// `keys` serves as the next index and, once the loop ends, as the number of sections written. The
// last key may carry the text slightly past the target.
std::string generate(unsigned& keys) {
    std::string text = RegistryFile::emptyFileText();
    keys = 0;
    while (text.size() < kTargetSize)
        appendKey(keys++, text);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 1, so at least one run sets the best
    // times.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // mkdtemp writes the final name over the six X's, hence the writable string.
    std::string pattern = (fs::temp_directory_path() / "vellorin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    const fs::path root = pattern;

    unsigned keys = 0;
    const std::string text = generate(keys);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a registry opens it.
    std::ofstream(root / "system.reg", std::ios::binary) << text;
    const double megabytes = static_cast<double>(text.size()) / (1024.0 * 1024.0);

    const Prefix prefix(root);
    const WineServerLocations noServers{root / "tmp", root / "run", std::nullopt};
    char lookedUp[300] = {};
    double best = 1e9;
    double bestParse = 1e9;
    for (int run = 0; run < runs; ++run) {
        // The clock starts before the constructor, so the load is counted whether it happens there
        // or at the first access. A fresh registry in every run keeps earlier results from being
        // reused.
        const auto start = std::chrono::steady_clock::now();
        WineRegistry registry(prefix, noServers);
        HKEY key{};
        // Goes in as the buffer's capacity and comes back as the length of the data, so it is set
        // anew for each run.
        DWORD size = sizeof lookedUp;
        // The path and the value name differ in case from the file's, so the lookup also has to
        // match without regard to case.
        if (registry.RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                                   "SOFTWARE\\Vendor 07\\Product\\Component 00007", 0, KEY_READ,
                                   &key) != ERROR_SUCCESS ||
            registry.RegQueryValueExA(key, "install \"path\"", nullptr, nullptr,
                                      reinterpret_cast<BYTE*>(lookedUp), &size) != ERROR_SUCCESS) {
            std::fprintf(stderr, "lookup failed\n");
            return 1;
        }
        registry.RegCloseKey(key);
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        const auto parseStart = std::chrono::steady_clock::now();
        // The parser gets its own copy, which leaves `text` intact for the next run; the time
        // therefore includes copying it.
        const RegistryFile parsed{std::string(text)};
        bestParse = std::min(
            bestParse,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - parseStart).count());
    }
    fs::remove_all(root);

    // The 8 is the number of formatValueEntry calls in appendKey and has to change with them.
    std::printf("system.reg: %.2f MB, %u keys, %u values; looked up \"%s\"\n", megabytes, keys,
                keys * 8, fromAnsi(lookedUp).c_str());
    // With 2 MB loaded in 0.010 s this prints 10.00 ms and 200 MB/s, a megabyte being 1024 * 1024
    // bytes.
    std::printf("load and look up: %.2f ms, %.0f MB/s (best of %d)\n", best * 1e3, megabytes / best,
                runs);
    std::printf("parse only:       %.2f ms, %.0f MB/s\n", bestParse * 1e3, megabytes / bestParse);
    return 0;
}
