#include "platform/wine/registry/registry_file.h"

#include <algorithm>
#include <optional>

#include "platform/hex_digits.h"
#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_key_path.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace vellorin::platform {

namespace {

constexpr std::string_view kSignature = "WINE REGISTRY Version 2";
constexpr std::uint64_t kTicksPerSecond = 10'000'000;
constexpr std::uint64_t kEpoch1970 = 116'444'736'000'000'000;

// The line without its line feed and one carriage return before it.
std::string_view lineContent(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view lineEnding(std::string_view line) {
    if (line.ends_with("\r\n"))
        return "\r\n";
    return "\n";
}

// The line from its first character that is not white space.
std::string_view trimmedStart(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && isRegistrySpace(line[pos]))
        ++pos;
    return line.substr(pos);
}

bool isBlank(std::string_view entry) {
    return trimmedStart(entry).empty();
}

bool isValueEntry(std::string_view entry) {
    const std::string_view start = trimmedStart(entry);
    return !start.empty() && (start.front() == '"' || start.front() == '@');
}

bool isOptionEntry(std::string_view entry) {
    return trimmedStart(entry).starts_with('#');
}

bool isTimeEntry(std::string_view entry) {
    return trimmedStart(entry).starts_with("#time=");
}

// Compares two key paths in the order Wine writes keys: depth first, a parent before its
// children, siblings by folded name.
int compareKeyPaths(const std::vector<std::u16string>& a, const std::vector<std::u16string>& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (const int order = a[i].compare(b[i]); order != 0)
            return order;
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

void appendDecimal(std::uint64_t value, std::string& out) {
    out += std::to_string(value);
}

void appendTimeHex(std::uint64_t filetime, std::string& out) {
    // Wine prints the two halves with %x%08x.
    appendHex(static_cast<std::uint32_t>(filetime >> 32), 1, out);
    appendHex(static_cast<std::uint32_t>(filetime), 8, out);
}

std::uint32_t unixSeconds(std::uint64_t filetime) {
    if (filetime < kEpoch1970)
        return 0;
    return static_cast<std::uint32_t>((filetime - kEpoch1970) / kTicksPerSecond);
}

std::string timeEntry(std::uint64_t now, std::string_view ending) {
    std::string text = "#time=";
    appendTimeHex(now, text);
    text += ending;
    return text;
}

// Gives `text` the line ends of `model` (CR LF when `model` uses them, as a hand-edited file
// may; Wine itself writes LF).
std::string withLineEndsOf(std::string text, std::string_view model) {
    if (!model.ends_with("\r\n"))
        return text;
    std::string converted;
    converted.reserve(text.size() + 4);
    for (char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

std::string headerText(const RegistryKey& key, std::uint64_t now) {
    std::vector<const RegistryKey*> chain;
    for (const RegistryKey* k = &key; k->parent != nullptr; k = k->parent)
        chain.push_back(k);
    std::string text = "[";
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin())
            text += "\\\\";
        appendEscaped((*it)->name, "[]", text);
    }
    text += "] ";
    appendDecimal(unixSeconds(now), text);
    text += '\n';
    return text;
}

}  // namespace

RegistryKey::~RegistryKey() {
    std::vector<std::unique_ptr<RegistryKey>> pending;
    const auto takeSubkeys = [&pending](RegistryKey& key) {
        for (auto& [name, child] : key.subkeys)
            pending.push_back(std::move(child));
        key.subkeys.clear();
    };
    takeSubkeys(*this);
    while (!pending.empty()) {
        const std::unique_ptr<RegistryKey> key = std::move(pending.back());
        pending.pop_back();
        takeSubkeys(*key);
    }
}

RegistryKey* RegistryKey::findSubkey(std::u16string_view foldedName) const {
    const auto it = subkeys.find(foldedName);
    return it == subkeys.end() ? nullptr : it->second.get();
}

const RegistryValue* RegistryKey::findValue(std::u16string_view foldedName) const {
    const auto it = values.find(foldedName);
    return it == values.end() ? nullptr : &it->second;
}

std::size_t keyDepth(const RegistryKey& key) {
    std::size_t depth = 0;
    for (const RegistryKey* k = &key; k->parent != nullptr; k = k->parent)
        ++depth;
    return depth;
}

std::vector<std::u16string> foldedKeyPath(const RegistryKey& key) {
    std::vector<std::u16string> path;
    for (const RegistryKey* k = &key; k->parent != nullptr; k = k->parent)
        path.push_back(foldName(k->name));
    std::reverse(path.begin(), path.end());
    return path;
}

RegistryFile::RegistryFile(std::string text) : original_(std::move(text)) {
    parse();
}

std::string RegistryFile::emptyFileText() {
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
}

std::string RegistryFile::text() const {
    std::size_t size = 0;
    for (const auto& section : sections_)
        for (std::string_view entry : section->entries)
            size += entry.size();
    std::string text;
    text.reserve(size);
    for (const auto& section : sections_)
        for (std::string_view entry : section->entries)
            text += entry;
    return text;
}

void RegistryFile::parse() {
    sections_.push_back(std::make_unique<RegistrySection>());
    const std::string_view text = original_;
    const std::string_view firstLine = lineContent(text.substr(0, text.find('\n') + 1));
    isRegistry_ = !text.empty() && firstLine == kSignature;
    if (!isRegistry_) {
        // Kept whole so that text() still gives the file back; nothing in it is read.
        sections_.back()->entries.push_back(text);
        return;
    }
    std::size_t pos = 0;
    while (pos < text.size())
        parseSection(pos, *sections_.back());
}

// Reads entries into `section` until the next section header, which starts a new section.
void RegistryFile::parseSection(std::size_t& pos, RegistrySection& section) {
    const std::string_view text = original_;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t next = lf == std::string_view::npos ? text.size() : lf + 1;
        const std::string_view rawLine = text.substr(pos, next - pos);
        const std::string_view start = trimmedStart(lineContent(rawLine));
        const char kind = start.empty() ? '\0' : start.front();

        if (kind == '[' && pos != 0) {
            auto header = std::make_unique<RegistrySection>();
            header->key = parseKeyHeader(start.substr(1));
            if (header->key != nullptr)
                header->key->sections.push_back(header.get());
            header->entries.push_back(rawLine);
            sections_.push_back(std::move(header));
            pos = next;
            return;
        }
        if ((kind == '"' || kind == '@') && section.key != nullptr) {
            ParsedValueEntry entry = parseValueEntry(text.substr(pos));
            if (entry.definesValue) {
                auto [it, inserted] = section.key->values.try_emplace(foldName(entry.name));
                if (inserted)
                    it->second.name = std::move(entry.name);
                it->second.type = entry.type;
                it->second.data = std::move(entry.data);
            }
            section.entries.push_back(text.substr(pos, entry.length));
            pos += entry.length;
            continue;
        }
        if (kind == '#' && section.key != nullptr)
            parseKeyOption(start, *section.key);
        section.entries.push_back(rawLine);
        pos = next;
    }
}

// The key a header names (the text after `[`), created as Wine's loader creates it; null when
// Wine cannot read the header.
RegistryKey* RegistryFile::parseKeyHeader(std::string_view afterBracket) {
    std::u16string path;
    if (!parseEscaped(afterBracket, ']', path))
        return nullptr;
    const std::optional<std::vector<std::u16string>> names = splitKeyPath(path);
    if (!names || names->size() > kMaxKeyDepth)
        return nullptr;
    RegistryKey* key = &root_;
    for (const std::u16string& name : *names) {
        auto [it, inserted] = key->subkeys.try_emplace(foldName(name));
        if (inserted) {
            it->second = std::make_unique<RegistryKey>();
            it->second->name = name;
            it->second->parent = key;
        }
        key = it->second.get();
    }
    return key;
}

void RegistryFile::parseKeyOption(std::string_view line, RegistryKey& key) {
    // #time and #class are kept as lines; nothing the program asks reads them.
    if (line.starts_with("#link"))
        key.isLink = true;
}

std::string_view RegistryFile::own(std::string text) {
    ownedText_.push_back(std::move(text));
    return ownedText_.back();
}

std::size_t RegistryFile::sectionIndex(const RegistrySection& section) const {
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (sections_[i].get() == &section)
            return i;
    return sections_.size();
}

// Makes the file's last entry safe to append to: it gets its line feed, and a hex value whose
// last line asks for a continuation (a truncated file) gets a line that Wine reads as the end of
// that broken value, so that the value stays what it was and the appended line stays a line.
void RegistryFile::prepareFileEnd() {
    RegistrySection& last = *sections_.back();
    std::string_view& entry = last.entries.back();
    if (!entry.ends_with('\n'))
        entry = own(std::string(entry) + "\n");
    if (last.key != nullptr && last.entries.size() > 1 && isValueEntry(entry) &&
        parseValueEntry(entry).endsInOpenContinuation)
        last.entries.push_back(own(";\n"));
}

void RegistryFile::insertEntry(RegistrySection& section, std::size_t index, std::string text) {
    if (&section == sections_.back().get() && index == section.entries.size()) {
        prepareFileEnd();
        index = section.entries.size();
    }
    section.entries.insert(section.entries.begin() + static_cast<std::ptrdiff_t>(index),
                           own(std::move(text)));
}

RegistrySection& RegistryFile::addSection(RegistryKey& key, std::uint64_t now) {
    const std::vector<std::u16string> path = foldedKeyPath(key);
    std::size_t index = 1;
    for (; index < sections_.size(); ++index) {
        const RegistryKey* other = sections_[index]->key;
        if (other != nullptr && compareKeyPaths(foldedKeyPath(*other), path) > 0)
            break;
    }
    const bool atEnd = index == sections_.size();
    if (atEnd) {
        prepareFileEnd();
        RegistrySection& previous = *sections_.back();
        if (!isBlank(previous.entries.back()))
            previous.entries.push_back(own("\n"));
    }
    auto section = std::make_unique<RegistrySection>();
    section->key = &key;
    section->entries.push_back(own(headerText(key, now)));
    section->entries.push_back(own(timeEntry(now, "\n")));
    if (!atEnd)
        section->entries.push_back(own("\n"));
    RegistrySection& added = *section;
    sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(index), std::move(section));
    key.sections.insert(key.sections.begin(), &added);
    return added;
}

void RegistryFile::removeSection(const RegistrySection& section) {
    const std::size_t index = sectionIndex(section);
    if (index >= sections_.size())
        return;
    const bool wasLast = index + 1 == sections_.size();
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(index));
    // Wine ends the file with the last key's last line; the blank line that separated the
    // removed section goes with it.
    RegistrySection& last = *sections_.back();
    if (wasLast && last.entries.size() > 1 && isBlank(last.entries.back()))
        last.entries.pop_back();
}

void RegistryFile::touchSection(RegistrySection& section, std::uint64_t now) {
    std::string_view& header = section.entries.front();
    const std::string_view start = trimmedStart(header);
    std::u16string ignored;
    const std::optional<std::size_t> used = parseEscaped(start.substr(1), ']', ignored);
    if (!used)
        return;
    const std::size_t pathEnd = (header.size() - start.size()) + 1 + *used;
    const std::string_view ending = lineEnding(header);
    std::string newHeader(header.substr(0, pathEnd));
    newHeader += ' ';
    appendDecimal(unixSeconds(now), newHeader);
    newHeader += ending;
    header = own(std::move(newHeader));

    bool hasTime = false;
    for (std::size_t i = 1; i < section.entries.size(); ++i) {
        if (!isTimeEntry(section.entries[i]))
            continue;
        section.entries[i] = own(timeEntry(now, lineEnding(section.entries[i])));
        hasTime = true;
    }
    if (!hasTime)
        insertEntry(section, 1, timeEntry(now, ending));
}

void RegistryFile::touch(RegistryKey& key, std::uint64_t now) {
    for (RegistrySection* section : key.sections)
        touchSection(*section, now);
}

RegistryKey& RegistryFile::createSubkeys(RegistryKey& parent,
                                         const std::vector<std::u16string>& names,
                                         std::uint64_t now) {
    RegistryKey* key = &parent;
    bool created = false;
    for (const std::u16string& name : names) {
        auto [it, inserted] = key->subkeys.try_emplace(foldName(name));
        if (inserted) {
            it->second = std::make_unique<RegistryKey>();
            it->second->name = name;
            it->second->parent = key;
            created = true;
        }
        key = it->second.get();
    }
    if (!created)
        return *key;
    if (key->sections.empty())
        addSection(*key, now);
    touch(parent, now);
    return *key;
}

void RegistryFile::setValue(RegistryKey& key, std::u16string_view name, DWORD type,
                            std::string data, std::uint64_t now) {
    const std::u16string folded = foldName(name);
    auto [it, inserted] = key.values.try_emplace(folded);
    RegistryValue& value = it->second;
    if (inserted)
        value.name = std::u16string(name);
    value.type = type;
    value.data = std::move(data);
    const std::string text = formatValueEntry(value.name, value.type, value.data);

    // An existing value: rewrite the entry that defined it last, the one that won.
    std::string_view* definition = nullptr;
    for (RegistrySection* section : key.sections)
        for (std::size_t i = 1; i < section->entries.size(); ++i) {
            std::string_view& entry = section->entries[i];
            if (!isValueEntry(entry))
                continue;
            const ParsedValueEntry parsed = parseValueEntry(entry);
            if (parsed.definesValue && foldName(parsed.name) == folded)
                definition = &entry;
        }
    if (definition != nullptr) {
        *definition = own(withLineEndsOf(text, *definition));
        touch(key, now);
        return;
    }

    // A new value goes where Wine would write it: among the values in name order.
    RegistrySection& section = key.sections.empty() ? addSection(key, now) : *key.sections.front();
    std::size_t index = 1;
    while (index < section.entries.size() && isOptionEntry(section.entries[index]))
        ++index;
    for (std::size_t i = index; i < section.entries.size(); ++i) {
        if (!isValueEntry(section.entries[i]))
            continue;
        const ParsedValueEntry parsed = parseValueEntry(section.entries[i]);
        if (parsed.definesValue && foldName(parsed.name) > folded) {
            index = i;
            break;
        }
        index = i + 1;
    }
    insertEntry(section, index, withLineEndsOf(text, section.entries.front()));
    touch(key, now);
}

bool RegistryFile::deleteValue(RegistryKey& key, std::u16string_view name, std::uint64_t now) {
    const std::u16string folded = foldName(name);
    if (key.values.erase(folded) == 0)
        return false;
    for (RegistrySection* section : key.sections) {
        auto& entries = section->entries;
        const auto defines = [&](std::string_view entry) {
            if (!isValueEntry(entry))
                return false;
            const ParsedValueEntry parsed = parseValueEntry(entry);
            return parsed.definesValue && foldName(parsed.name) == folded;
        };
        entries.erase(std::remove_if(entries.begin() + 1, entries.end(), defines), entries.end());
    }
    touch(key, now);
    return true;
}

void RegistryFile::deleteKey(RegistryKey& key, std::uint64_t now) {
    RegistryKey& parent = *key.parent;
    for (RegistrySection* section : key.sections)
        removeSection(*section);
    parent.subkeys.erase(foldName(key.name));
    // A key that lost its last sub-key is written as a key of its own from now on, as Wine
    // writes empty keys; without a section it would vanish from the file.
    if (parent.parent != nullptr && parent.subkeys.empty() && parent.sections.empty())
        addSection(parent, now);
    touch(parent, now);
}

}  // namespace vellorin::platform
