/*
 * Builds the text of a system.reg from numbered groups of made-up keys until it reaches a
 * requested size. generateRegistry counts the group number up and appendGroup turns each number
 * into eight sections, spread over five branch strings, because keys of one group lie far apart in
 * the sorted file. The branches are joined behind the text of an empty file only at the end, which
 * spares inserting into the middle of a growing string. Names and data derive from the group
 * number alone, so the same size gives the same registry in every run.
 */
#include "generated_registry.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/registry.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace vellorin::bench {

namespace {

using namespace platform;

// String data as the registry holds it, with the closing null included: "Both" becomes five UTF-16
// units, 10 bytes.
std::string utf16z(std::string_view text) {
    return utf16ToBytes(utf8ToUtf16(text) + u'\0');
}

// Only the first field has to differ and sort: it is n in eight hex digits, so 10,000,000 gives
// {00989680-...} and a larger n sorts later. The two products merely vary the remaining digits,
// and their unsigned overflow is harmless.
std::string guid(std::uint32_t n) {
    char text[48];
    std::snprintf(text, sizeof text, "{%08X-%04X-11D0-A075-00C04F%06X}", n, (n * 40503u) & 0xFFFF,
                  (n * 2654435761u) & 0xFFFFFF);
    return text;
}

// Lowest byte first, whatever the host's byte order: 3 becomes 03 00 00 00.
std::string dword(std::uint32_t value) {
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return data;
}

// The path must arrive with its backslashes already doubled, since it goes into the header
// unescaped. Both the number after the bracket and the #time line grow with n, so neighbouring
// groups carry different stamps.
void appendSection(std::string& out, const std::string& path, std::uint32_t n) {
    char line[64];
    std::snprintf(line, sizeof line, "] %u\n#time=1dd91ae%09x\n", 1797900842u + n, 0xefee0000u + n);
    out += "\n[";
    out += path;
    out += line;
}

void appendValue(std::string& out, std::u16string_view name, DWORD type, std::string_view data) {
    out += formatValueEntry(name, type, data);
}

// One branch of the file each; their texts, joined in this order, are in Wine's order.
struct Branches {
    std::string classes, interfaces, typeLibs, uninstall, services;
};

// The keys of group `n` (eight sections, 1.8 KB), each appended to its branch.
void appendGroup(Branches& out, std::uint32_t n, std::size_t& keys) {
    const std::string id = guid(n);
    const std::string number = std::to_string(n);
    const std::string clsid = "Software\\\\Classes\\\\CLSID\\\\" + id;
    appendSection(out.classes, clsid, n);
    appendValue(out.classes, u"", REG_SZ,
                utf16z("Component object " + number + " of the vendor's suite"));
    // Subkeys follow their parent at once and in name order, InprocServer32 before ProgID; the
    // next group's class may only come after them.
    appendSection(out.classes, clsid + "\\\\InprocServer32", n);
    appendValue(out.classes, u"", REG_SZ,
                utf16z("C:\\windows\\system32\\component" + number + ".dll"));
    appendValue(out.classes, u"ThreadingModel", REG_SZ, utf16z("Both"));
    appendSection(out.classes, clsid + "\\\\ProgID", n);
    appendValue(out.classes, u"", REG_SZ, utf16z("VendorSuite.Component." + number + ".1"));
    appendSection(out.interfaces,
                  "Software\\\\Classes\\\\Interface\\\\" + id + "\\\\ProxyStubClsid32", n);
    appendValue(out.interfaces, u"", REG_SZ, utf16z(guid(n + 1)));
    // An empty leaf: a key without values has a section of its own.
    appendSection(out.typeLibs, "Software\\\\Classes\\\\TypeLib\\\\" + id + "\\\\1.0\\\\0\\\\win32",
                  n);
    appendSection(
        out.uninstall,
        "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Product " + number, n);
    appendValue(out.uninstall, u"DisplayName", REG_SZ, utf16z("Product " + number));
    appendValue(out.uninstall, u"EstimatedSize", REG_DWORD, dword(n * 7));
    appendValue(out.uninstall, u"InstallLocation", REG_SZ,
                utf16z("C:\\Program Files\\Vendor\\Product " + number + "\\"));
    appendValue(out.uninstall, u"Publisher", REG_SZ, utf16z("Vendor Software Corporation"));
    appendValue(out.uninstall, u"UninstallString", REG_EXPAND_SZ,
                utf16z("%ProgramFiles%\\Vendor\\uninstall" + number + ".exe"));
    appendValue(out.uninstall, u"URLInfoAbout", REG_SZ,
                utf16z("http://www.example.com/products/" + number));
    const std::string service = "System\\\\CurrentControlSet\\\\Services\\\\service" + number;
    appendSection(out.services, service, n);
    appendValue(out.services, u"DisplayName", REG_SZ,
                utf16z("Service " + number + " of the vendor"));
    appendValue(out.services, u"ErrorControl", REG_DWORD, dword(1));
    appendValue(out.services, u"ImagePath", REG_EXPAND_SZ,
                utf16z("%SystemRoot%\\system32\\drivers\\service" + number + ".sys"));
    appendValue(out.services, u"Start", REG_DWORD, dword(3));
    appendValue(out.services, u"Type", REG_DWORD, dword(1));
    std::string blob;
    // 64 consecutive byte values from a start that moves with n, wrapping after FF; for n =
    // 10,000,000 they run from 80 to BF.
    for (std::uint32_t i = 0; i < 64; ++i)
        blob += static_cast<char>((n * 31 + i) & 0xFF);
    appendSection(out.services, service + "\\\\Security", n);
    appendValue(out.services, u"Security", REG_BINARY, blob);
    // Must match the number of appendSection calls above. Parents without a section of their own,
    // such as the CLSID key, are not counted.
    keys += 8;
}

}  // namespace

// The result overshoots `bytes` by less than one group, as whole groups are added until the size
// is reached. At about 1.8 KB a group, 1,700,000 bytes take some 940 groups, or 7,500 keys. A
// request no larger than an empty file yields just that, with zero keys.
GeneratedRegistry generateRegistry(std::size_t bytes) {
    GeneratedRegistry registry;
    Branches branches;
    std::size_t size = RegistryFile::emptyFileText().size();
    // Numbers of one width keep the names of each branch in Wine's order.
    for (std::uint32_t n = 10'000'000; size < bytes; ++n) {
        // The branches keep growing, so only the difference between the sums before and after the
        // group is added to the size.
        const std::size_t before = branches.classes.size() + branches.interfaces.size() +
                                   branches.typeLibs.size() + branches.uninstall.size() +
                                   branches.services.size();
        appendGroup(branches, n, registry.keys);
        size += branches.classes.size() + branches.interfaces.size() + branches.typeLibs.size() +
                branches.uninstall.size() + branches.services.size() - before;
    }
    registry.text.reserve(size);
    registry.text = RegistryFile::emptyFileText();
    // A new branch needs its sorted place here, as Software\Classes comes before
    // Software\Microsoft and that before System, and a term in both sums above.
    for (const std::string* branch : {&branches.classes, &branches.interfaces, &branches.typeLibs,
                                      &branches.uninstall, &branches.services})
        registry.text += *branch;
    return registry;
}

}  // namespace vellorin::bench
