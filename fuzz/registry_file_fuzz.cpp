// Fuzz target for the registry file parser: any bytes as system.reg.
//
// Checks what must hold for every input: nothing crashes; the file is written back byte for
// byte; the quick length of every value entry is the one the full reader finds; on a registry
// file, the sections start where reading every line in turn finds their headers, a header read
// as plain names has the names the escape reader finds in it, and the keys
// made as they are reached are the same whichever key is reached first; and a
// value set, a key created and a key deleted read back the same after the changed text is
// parsed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_key_path.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

using namespace vellorin::platform;

namespace {

constexpr std::uint64_t kNow = 133'444'736'000'000'000ull;

void require(bool condition) {
    if (!condition)
        std::abort();
}

// The key of the first section that has one, else the root.
RegistryKey& firstKeyWithSection(RegistryFile& file) {
    for (const auto& section : file.sections())
        if (RegistryKey* key = file.keyOf(*section))
            return *key;
    return file.root();
}

// The key of the last section that has one and no sub-keys: a key that may be deleted.
RegistryKey* lastLeaf(RegistryFile& file) {
    for (auto it = file.sections().rbegin(); it != file.sections().rend(); ++it)
        if (RegistryKey* key = file.keyOf(**it); key != nullptr && key->subkeyCount() == 0)
            return key;
    return nullptr;
}

// Walks through every key of a section with the first name of its path and one more, following
// the links met.
void exerciseLinks(RegistryFile& file) {
    for (const auto& section : file.sections()) {
        const RegistryKey* top = file.keyOf(*section);
        if (top == nullptr || top == &file.root())
            continue;
        while (top->parent != &file.root())
            top = top->parent;
        walkKeyPath(file.root(), file.root(), {top->name, u"x"});
    }
}

// The key tree of `file` as names, values and link marks, in one text, for comparing two
// models of the same file.
std::string describe(RegistryFile& file) {
    std::string out;
    for (const auto& section : file.sections()) {
        RegistryKey* key = file.keyOf(*section);
        if (key == nullptr)
            continue;
        for (const std::u16string& name : foldedKeyPath(*key))
            out += utf16ToUtf8(name) + "\\";
        out += key->isLink ? " link\n" : "\n";
        for (const RegistryValue& value : valuesOf(*key))
            out += utf16ToUtf8(value.name) + "=" + std::to_string(value.type) + ":" + value.data +
                   "\n";
    }
    return out;
}

// The keys of every section, reached from the last section to the first, each named as
// written: the same tree as reaching them in file order must give.
std::string namesReachedBackwards(RegistryFile& file) {
    std::vector<const RegistryKey*> keys;
    for (auto it = file.sections().rbegin(); it != file.sections().rend(); ++it)
        keys.push_back(file.keyOf(**it));
    std::string out;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        for (const RegistryKey* k = *it; k != nullptr && k->parent != nullptr; k = k->parent)
            out += utf16ToUtf8(k->name) + (k->isLink ? "@" : "") + "\\";
        out += "\n";
    }
    return out;
}

std::string namesReachedInOrder(RegistryFile& file) {
    std::string out;
    for (const auto& section : file.sections()) {
        for (const RegistryKey* k = file.keyOf(*section); k != nullptr && k->parent != nullptr;
             k = k->parent)
            out += utf16ToUtf8(k->name) + (k->isLink ? "@" : "") + "\\";
        out += "\n";
    }
    return out;
}

// Where the sections start when every line is read in turn, as Wine's loader reads the file.
std::vector<std::size_t> sectionStartsLineByLine(std::string_view text) {
    std::vector<std::size_t> starts{0};
    bool inKeySection = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf + 1;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        if (pos != 0 && trimmedStart(line).starts_with('[')) {
            starts.push_back(pos);
            RegistrySection header;
            header.text = text.substr(pos);
            readSectionHeader(header);
            inKeySection = header.namesKey();
        } else if (inKeySection && isValueEntry(line)) {
            pos += valueEntryLength(text.substr(pos));
            continue;
        }
        pos = lineEnd;
    }
    return starts;
}

// The names of a plain header, read one by one, and read by the escape reader.
void checkPlainHeaders(const RegistryFile& file) {
    std::u16string scratch;
    for (const auto& section : file.sections()) {
        if (section->header != RegistrySection::Header::Plain)
            continue;
        std::vector<std::u16string> names;
        for (std::uint32_t cursor = section->firstName(); cursor < section->endOfNames();)
            names.emplace_back(section->nameAt(cursor).wide(scratch));
        std::u16string path;
        require(parseEscaped(section->text.substr(section->pathStart), ']', path).has_value());
        require(splitKeyPath(path) == names);
    }
}

// Each header read on its own gives what reading it after the header before gave, and the names
// it writes as the one before are those that walking both paths finds alike.
void checkHeadersReadAfterTheOneBefore(const RegistryFile& file) {
    const RegistrySection* before = nullptr;
    for (const auto& section : file.sections()) {
        RegistrySection alone;
        alone.text = section->text;
        readSectionHeader(alone);
        require(alone.header == section->header);
        if (section->header == RegistrySection::Header::Plain) {
            require(alone.pathStart == section->pathStart && alone.pathEnd == section->pathEnd);
            require(alone.nameCount == section->nameCount && alone.lastName == section->lastName &&
                    alone.parentName == section->parentName);
        }
        std::uint32_t alike = 0;
        if (before != nullptr && before->header == RegistrySection::Header::Plain &&
            section->header == RegistrySection::Header::Plain) {
            std::uint32_t a = before->firstName();
            std::uint32_t b = section->firstName();
            while (a < before->endOfNames() && b < section->endOfNames() &&
                   before->nameAt(a).sameAs(section->nameAt(b)))
                ++alike;
        }
        require(section->namesAsBefore == alike);
        before = section;
    }
}

std::vector<std::size_t> sectionStarts(const RegistryFile& file) {
    std::vector<std::size_t> starts;
    std::size_t pos = 0;
    for (const auto& section : file.sections()) {
        starts.push_back(pos);
        pos += section->text.size();
    }
    return starts;
}

// Every line that starts (after white space) as a value entry does.
void checkEntryLengths(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::string_view rest = text.substr(pos);
        const std::size_t start = rest.find_first_not_of(" \t\v\f\r");
        if (start != std::string_view::npos && (rest[start] == '"' || rest[start] == '@'))
            require(valueEntryLength(rest) == parseValueEntry(rest).length);
        const std::size_t lf = rest.find('\n');
        if (lf == std::string_view::npos)
            break;
        pos += lf + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkEntryLengths(text);
    RegistryFile file(text);
    require(file.text() == text);
    if (!file.isRegistry())
        return 0;
    require(sectionStarts(file) == sectionStartsLineByLine(text));
    checkPlainHeaders(file);
    checkHeadersReadAfterTheOneBefore(file);
    {
        RegistryFile forwards(text);
        RegistryFile backwards(text);
        require(namesReachedBackwards(backwards) == namesReachedInOrder(forwards));
    }
    exerciseLinks(file);

    RegistryKey& key = firstKeyWithSection(file);
    const std::vector<std::u16string> keyPath = foldedKeyPath(key);
    const std::string stored = utf16ToBytes(u"fuzz\0");
    file.setValue(key, u"Fuzz", REG_SZ, stored, kNow);
    // New keys stay within the depth Windows allows, as the registry calls keep them.
    RegistryKey& parent = keyDepth(key) + 2 <= kMaxKeyDepth ? key : file.root();
    RegistryKey& created = file.createSubkeys(parent, {u"Fuzz Created", u"Leaf"}, kNow);
    const std::vector<std::u16string> createdPath = foldedKeyPath(created);
    RegistryKey* leaf = lastLeaf(file);
    std::vector<std::u16string> deletedPath;
    if (leaf != nullptr && leaf != &created) {
        deletedPath = foldedKeyPath(*leaf);
        file.deleteKey(*leaf, kNow);
    }

    RegistryFile back(file.text());
    require(back.text() == file.text());
    RegistryKey* reread = findKeyByFoldedPath(back.root(), keyPath);
    require(reread != nullptr || !deletedPath.empty());
    if (reread != nullptr && deletedPath != keyPath) {
        const std::optional<RegistryValue> value = findValue(*reread, u"fuzz");
        require(value && value->type == REG_SZ && value->data == stored);
    }
    require(findKeyByFoldedPath(back.root(), createdPath) != nullptr);
    // The edited model is kept after a write instead of reading the file again: it must be what
    // reading the changed text gives.
    require(describe(file) == describe(back));
    if (!deletedPath.empty())
        require(findKeyByFoldedPath(back.root(), deletedPath) == nullptr);
    return 0;
}
