#include "platform/wine/registry/registry_file.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "platform/hex_digits.h"
#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace vellorin::platform {

namespace {

constexpr std::string_view kSignature = "WINE REGISTRY Version 2";
constexpr std::uint64_t kTicksPerSecond = 10'000'000;
// The FILETIME of the start of 1970: 11,644,473,600 seconds after 1601, in ticks of 100 ns.
constexpr std::uint64_t kEpoch1970 = 116'444'736'000'000'000;

// The start of the line that holds `pos`, and the start of the line after it.
std::size_t lineStartOf(std::string_view text, std::size_t pos) {
    const std::size_t lf = pos == 0 ? std::string_view::npos : text.rfind('\n', pos - 1);
    return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t lineEndAfter(std::string_view text, std::size_t pos) {
    const std::size_t lf = text.find('\n', pos);
    return lf == std::string_view::npos ? text.size() : lf + 1;
}

bool onlySpaceBetween(std::string_view text, std::size_t start, std::size_t end) {
    for (std::size_t pos = start; pos < end; ++pos)
        if (!isRegistrySpace(text[pos]))
            return false;
    return true;
}

// Whether the line before the one starting at `lineStart` (not the first) has a backslash: only
// then can a value entry go on from it (valueEntryLength).
bool previousLineHasBackslash(std::string_view text, std::size_t lineStart) {
    const std::size_t previous = lineStartOf(text, lineStart - 1);
    return text.substr(previous, lineStart - previous).find('\\') != std::string_view::npos;
}

// Reads the lines from `pos`, a line's start, towards `target` as Wine's loader reads them, none
// of them a header: in a key section a value entry with the lines it goes on over at once.
// Returns where reading stopped: `target`, or beyond it when an entry goes on over it.
std::size_t readLinesTo(std::string_view text, std::size_t pos, std::size_t target,
                        bool inKeySection) {
    while (pos < target) {
        const std::size_t lineEnd = lineEndAfter(text, pos);
        const std::string_view line = text.substr(pos, lineEnd - pos);
        if (inKeySection && isValueEntry(line) && line.find('\\') != std::string_view::npos)
            pos += valueEntryLength(text.substr(pos));
        else
            pos = lineEnd;
    }
    return pos;
}

std::string_view lineEnding(std::string_view line) {
    if (line.ends_with("\r\n"))
        return "\r\n";
    return "\n";
}

bool isBlank(std::string_view entry) {
    return trimmedStart(entry).empty();
}

bool isTimeEntry(std::string_view entry) {
    return trimmedStart(entry).starts_with("#time=");
}

void appendDecimal(std::uint64_t value, std::string& out) {
    out += std::to_string(value);
}

// The low half is padded to eight digits so that the halves join into one number: high 1 and low 2
// give 100000002, where 12 would be another time.
void appendTimeHex(std::uint64_t filetime, std::string& out) {
    // Wine prints the two halves with %x%08x.
    appendHex(static_cast<std::uint32_t>(filetime >> 32), 1, out);
    appendHex(static_cast<std::uint32_t>(filetime), 8, out);
}

std::uint32_t unixSeconds(std::uint64_t filetime) {
    // The subtraction is unsigned and would wrap for a time before 1970, so such a time is written
    // as 0.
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
    // Names are collected from the key upwards and written from the top down. The separator is an
    // escaped backslash, two characters in the file: Software\Foo at 1000 seconds after 1970 gives
    // `[Software\\Foo] 1000`.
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

// Every value entry of `key` that defines `name`, in file order, with what it defines.
template <typename Visit>
void forEachDefinition(const RegistryKey& key, std::u16string_view name, Visit visit) {
    for (RegistrySection* section : key.sections) {
        const std::vector<std::string_view> entries = sectionEntries(*section);
        // Entry 0 is the header. `visit` may move the name and data out of the parsed entry, but
        // must not replace the section's text, which the entries are views into.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (!isValueEntry(entries[i]))
                continue;
            ParsedValueEntry parsed = parseValueEntry(entries[i]);
            if (parsed.definesValue && namesMatch(parsed.name, name))
                visit(*section, i, parsed);
        }
    }
}

}  // namespace

// The entries of one section, opened for a change: they may be replaced, inserted and removed,
// new ones living in the edit, until commit() writes them as the section's new text.
class RegistryFile::SectionEdit {
public:
    // The entries start as views into the section's present text, so nothing else may replace that
    // text while the edit is open. An edit dropped without commit() leaves the section as it was.
    explicit SectionEdit(RegistrySection& section)
        : section_(section), entries_(sectionEntries(section)) {}
    SectionEdit(const SectionEdit&) = delete;
    SectionEdit& operator=(const SectionEdit&) = delete;

    RegistrySection& section() { return section_; }
    std::vector<std::string_view>& entries() { return entries_; }
    // Keeps a new string alive as long as the edit and returns a view of it. A deque does not move
    // its elements when it grows; in a vector, short strings stored inside the object would move
    // and leave earlier views dangling.
    std::string_view own(std::string text) {
        made_.push_back(std::move(text));
        return made_.back();
    }
    void commit() {
        std::size_t size = 0;
        for (std::string_view entry : entries_)
            size += entry.size();
        // The new text is built complete before it replaces the old one, because untouched entries
        // may be views into the old `changedText`, which the assignment below frees. The entries
        // are cleared first, so the edit is over after this.
        auto text = std::make_unique<std::string>();
        text->reserve(size);
        for (std::string_view entry : entries_)
            *text += entry;
        entries_.clear();
        section_.changedText = std::move(text);
        section_.text = *section_.changedText;
    }

private:
    RegistrySection& section_;
    std::vector<std::string_view> entries_;
    std::deque<std::string> made_;
};

std::optional<RegistryValue> findValue(const RegistryKey& key, std::u16string_view valueName) {
    std::optional<RegistryValue> value;
    forEachDefinition(key, valueName, [&](RegistrySection&, std::size_t, ParsedValueEntry& parsed) {
        if (!value)
            value = RegistryValue{std::move(parsed.name), parsed.type, {}};
        value->type = parsed.type;
        value->data = std::move(parsed.data);
    });
    return value;
}

std::vector<RegistryValue> valuesOf(const RegistryKey& key) {
    std::vector<RegistryValue> all;
    for (RegistrySection* section : key.sections) {
        const std::vector<std::string_view> entries = sectionEntries(*section);
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (!isValueEntry(entries[i]))
                continue;
            ParsedValueEntry parsed = parseValueEntry(entries[i]);
            if (!parsed.definesValue)
                continue;
            const auto same = [&](const RegistryValue& v) {
                return namesMatch(v.name, parsed.name);
            };
            if (const auto it = std::find_if(all.begin(), all.end(), same); it != all.end()) {
                it->type = parsed.type;
                it->data = std::move(parsed.data);
            } else {
                all.push_back({std::move(parsed.name), parsed.type, std::move(parsed.data)});
            }
        }
    }
    return all;
}

RegistryFile::RegistryFile(std::string text) : RegistryFile(RegistryText(std::move(text))) {}

RegistryFile::RegistryFile(RegistryText text)
    : original_(std::move(text)),
      arena_(original_.size() >= kPageBlockFrom
                 ? std::make_unique<RegistryArena>(original_.size() * 3 / 5)  // what they take
                 : nullptr),
      memory_(arena_ ? arena_.get() : std::pmr::new_delete_resource()),
      sections_(memory_),
      readSections_(memory_),
      tree_(memory_) {
    parse();
}

std::string RegistryFile::emptyFileText() {
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
}

std::string RegistryFile::text() const {
    std::size_t size = 0;
    for (const auto& section : sections_)
        size += section->text.size();
    std::string text;
    text.reserve(size);
    for (const auto& section : sections_)
        text += section->text;
    return text;
}

// A header is a line that starts with `[` after white space, but the first line and the lines a
// value entry goes on over (hex data continued after a backslash). Such a line can only follow
// a line with a backslash; any other `[` line is a header without reading the lines before it.
// So the reader goes from one `[` line to the next, and reads the lines before one line by line,
// as Wine's loader reads them, only when the line before it has a backslash: from where reading
// stopped last, which never goes back, so every line is read at most once.
//
// Each header is read as it is found, while its line is at hand, into a block of sections with
// room for more than Wine's files hold (a file of smaller sections has the block grow).
void RegistryFile::parse() {
    const std::string_view text = original_.view();
    const std::string_view firstLine = lineContent(text.substr(0, text.find('\n') + 1));
    isRegistry_ = !text.empty() && firstLine == kSignature;
    readSections_.reserve(isRegistry_ ? text.size() / 128 + 1 : 1);
    readSections_.emplace_back();
    if (!isRegistry_) {
        // Kept whole so that text() still gives the file back; nothing in it is read.
        readSections_.back().text = text;
        sections_.push_back(&readSections_.back());
        return;
    }
    std::size_t sectionStart = 0;
    std::size_t read = 0;  // the lines before this are read: it is a line's start
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t bracket = text.find('[', from);
        if (bracket == std::string_view::npos)
            break;
        from = lineEndAfter(text, bracket);
        const std::size_t lineStart = lineStartOf(text, bracket);
        if (lineStart == 0 || lineStart < read || !onlySpaceBetween(text, lineStart, bracket))
            continue;
        if (previousLineHasBackslash(text, lineStart)) {
            read = readLinesTo(text, read, lineStart, readSections_.back().namesKey());
            if (read != lineStart)
                continue;  // a value entry goes on over it
        }
        readSections_.back().text = text.substr(sectionStart, lineStart - sectionStart);
        RegistrySection& section = readSections_.emplace_back();
        section.text = text.substr(lineStart);  // the header's line comes first; cut below
        readSectionHeader(section, from - lineStart, &readSections_[readSections_.size() - 2]);
        sectionStart = lineStart;
        read = from;
    }
    readSections_.back().text = text.substr(sectionStart);
    sections_.reserve(readSections_.size());
    tree_.reserve(readSections_.size());
    for (RegistrySection& section : readSections_) {
        sections_.push_back(&section);
        if (section.namesKey())
            tree_.addSection(section);
    }
}

bool RegistryFile::isLastSection(const RegistrySection& section) const {
    return &section == sections_.back();
}

// Makes the file's last entry safe to append to: it gets its line feed, and a hex value whose
// last line asks for a continuation (a truncated file) gets a line that Wine reads as the end of
// that broken value, so that the value stays what it was and the appended line stays a line.
void RegistryFile::prepareFileEnd(SectionEdit& last) {
    std::vector<std::string_view>& entries = last.entries();
    std::string_view& entry = entries.back();
    if (!entry.ends_with('\n'))
        entry = last.own(std::string(entry) + "\n");
    if (last.section().namesKey() && entries.size() > 1 && isValueEntry(entry) &&
        parseValueEntry(entry).endsInOpenContinuation)
        entries.push_back(last.own(";\n"));
}

void RegistryFile::insertEntry(SectionEdit& edit, std::size_t index, std::string text) {
    std::vector<std::string_view>& entries = edit.entries();
    // Only the file's very end can lack a line feed; elsewhere a header follows on a line of its
    // own. The preparation may add an entry, so the index is taken again to stay at the end.
    if (isLastSection(edit.section()) && index == entries.size()) {
        prepareFileEnd(edit);
        index = entries.size();
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), edit.own(std::move(text)));
}

RegistrySection& RegistryFile::addSection(RegistryKey& key, std::uint64_t now) {
    const std::vector<std::u16string> path = foldedKeyPath(key);
    std::size_t index = 1;
    for (; index < sections_.size(); ++index) {
        const RegistrySection& other = *sections_[index];
        if (other.namesKey() && compareSectionPath(other, path) > 0)
            break;
    }
    const bool atEnd = index == sections_.size();
    if (atEnd) {
        SectionEdit last(*sections_.back());
        prepareFileEnd(last);
        if (!isBlank(last.entries().back()))
            last.entries().push_back("\n");
        last.commit();
    }
    RegistrySection& added = addedSections_.emplace_back();
    added.key = &key;
    std::string text = headerText(key, now) + timeEntry(now, "\n");
    if (!atEnd)
        text += '\n';
    added.changedText = std::make_unique<std::string>(std::move(text));
    added.text = *added.changedText;
    readSectionHeader(added);
    sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(index), &added);
    key.sections.insert(key.sections.begin(), &added);
    return added;
}

void RegistryFile::removeSection(const RegistrySection& section) {
    const auto it = std::find(sections_.begin(), sections_.end(), &section);
    if (it == sections_.end())
        return;
    const bool wasLast = it + 1 == sections_.end();
    sections_.erase(it);
    if (!wasLast)
        return;
    // Wine ends the file with the last key's last line; the blank line that separated the
    // removed section goes with it.
    SectionEdit last(*sections_.back());
    if (last.entries().size() > 1 && isBlank(last.entries().back())) {
        last.entries().pop_back();
        last.commit();
    }
}

void RegistryFile::touchSection(RegistrySection& section, std::uint64_t now) {
    SectionEdit edit(section);
    std::vector<std::string_view>& entries = edit.entries();
    const std::string_view header = entries.front();
    const std::string_view start = trimmedStart(header);
    std::u16string ignored;
    const std::optional<std::size_t> used = parseEscaped(start.substr(1), ']', ignored);
    if (!used)
        return;
    // Leading white space, the bracket and the characters parseEscaped() used, `]` included: in `
    // [Foo] 123` that is 2 + 1 + 4 = 7, which keeps `  [Foo]` as written. The rest of the line is
    // replaced by the new time.
    const std::size_t pathEnd = (header.size() - start.size()) + 1 + *used;
    const std::string_view ending = lineEnding(header);
    std::string newHeader(header.substr(0, pathEnd));
    newHeader += ' ';
    appendDecimal(unixSeconds(now), newHeader);
    newHeader += ending;
    entries.front() = edit.own(std::move(newHeader));

    bool hasTime = false;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (!isTimeEntry(entries[i]))
            continue;
        // Every `#time` line is renewed where it stands; a section without one gets it right below
        // the header.
        entries[i] = edit.own(timeEntry(now, lineEnding(entries[i])));
        hasTime = true;
    }
    if (!hasTime)
        insertEntry(edit, 1, timeEntry(now, ending));
    edit.commit();
}

void RegistryFile::touch(RegistryKey& key, std::uint64_t now) {
    // A key that exists only through its sub-keys has no section, so no time is recorded for it.
    for (RegistrySection* section : key.sections)
        touchSection(*section, now);
}

RegistryKey& RegistryFile::createSubkeys(RegistryKey& parent,
                                         const std::vector<std::u16string>& names,
                                         std::uint64_t now) {
    RegistryKey* key = &parent;
    bool created = false;
    for (const std::u16string& name : names) {
        RegistryKey* child = key->findSubkey(name);
        if (child == nullptr) {
            child = &tree_.addKey(*key, name);
            created = true;
        }
        key = child;
    }
    if (!created)
        return *key;
    if (key->sections.empty())
        addSection(*key, now);
    touch(parent, now);
    return *key;
}

void RegistryFile::setValue(RegistryKey& key, std::u16string_view name, DWORD type,
                            const std::string& data, std::uint64_t now) {
    // An existing value keeps the name it was first written with; the entry that defined it
    // last, the one that won, is rewritten.
    RegistrySection* definingSection = nullptr;
    std::size_t definingEntry = 0;
    std::u16string writtenName(name);
    forEachDefinition(key, name,
                      [&](RegistrySection& section, std::size_t i, ParsedValueEntry& parsed) {
                          if (definingSection == nullptr)
                              writtenName = std::move(parsed.name);
                          definingSection = &section;
                          definingEntry = i;
                      });
    const std::string text = formatValueEntry(writtenName, type, data);
    if (definingSection != nullptr) {
        SectionEdit edit(*definingSection);
        std::string_view& entry = edit.entries()[definingEntry];
        entry = edit.own(withLineEndsOf(text, entry));
        edit.commit();
        touch(key, now);
        return;
    }

    // A new value goes where Wine would write it: among the values in name order.
    const std::u16string folded = foldName(name);
    RegistrySection& section = key.sections.empty() ? addSection(key, now) : *key.sections.front();
    SectionEdit edit(section);
    const std::vector<std::string_view>& entries = edit.entries();
    std::size_t index = 1;
    while (index < entries.size() && isOptionEntry(entries[index]))
        ++index;
    for (std::size_t i = index; i < entries.size(); ++i) {
        if (!isValueEntry(entries[i]))
            continue;
        const ParsedValueEntry parsed = parseValueEntry(entries[i]);
        if (parsed.definesValue && foldName(parsed.name) > folded) {
            index = i;
            break;
        }
        index = i + 1;
    }
    std::string entryText = withLineEndsOf(text, entries.front());
    insertEntry(edit, index, std::move(entryText));
    edit.commit();
    touch(key, now);
}

bool RegistryFile::deleteValue(RegistryKey& key, std::u16string_view name, std::uint64_t now) {
    bool removed = false;
    for (RegistrySection* section : key.sections) {
        SectionEdit edit(*section);
        std::vector<std::string_view>& entries = edit.entries();
        const auto defines = [&](std::string_view entry) {
            if (!isValueEntry(entry))
                return false;
            const ParsedValueEntry parsed = parseValueEntry(entry);
            return parsed.definesValue && namesMatch(parsed.name, name);
        };
        // The search starts behind the header. Every definition has to go, since an earlier one
        // left in the file would become the value again. Sections without a match are not
        // committed and keep their text.
        const auto kept = std::remove_if(entries.begin() + 1, entries.end(), defines);
        if (kept == entries.end())
            continue;
        entries.erase(kept, entries.end());
        edit.commit();
        removed = true;
    }
    if (removed)
        touch(key, now);
    return removed;
}

void RegistryFile::deleteKey(RegistryKey& key, std::uint64_t now) {
    RegistryKey& parent = *key.parent;
    for (RegistrySection* section : key.sections)
        removeSection(*section);
    key.sections.clear();
    tree_.removeKey(key);
    // A key that lost its last sub-key is written as a key of its own from now on, as Wine
    // writes empty keys; without a section it would vanish from the file.
    if (parent.parent != nullptr && parent.subkeyCount() == 0 && parent.sections.empty())
        addSection(parent, now);
    touch(parent, now);
}

}  // namespace vellorin::platform
