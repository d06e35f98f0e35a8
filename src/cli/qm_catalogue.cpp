#include "cli/qm_catalogue.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "platform/utf16.h"

namespace vellorin::cli {

namespace {

// The file's first 16 bytes.
constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks after the magic: a tag byte, a 32-bit big-endian length, the block.
enum BlockTag : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
};

// The fields of one message in the messages block.
enum MessageTag : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

// The operators of the numerus rules: a comparison in the low three bits, modifiers above it,
// and three bytes that join conditions and rules.
enum RuleCode : unsigned char {
    kEqual = 0x01,
    kLess = 0x02,
    kLessOrEqual = 0x03,
    kBetween = 0x04,
    kOperatorMask = 0x07,
    kNot = 0x08,
    kModulo10 = 0x10,
    kModulo100 = 0x20,
    kLeading1000 = 0x40,
    kAnd = 0xfd,
    kOr = 0xfe,
    kNewRule = 0xff,
};

std::uint32_t read32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

std::uint16_t read16(const unsigned char* p) {
    return std::uint16_t(p[0] << 8 | p[1]);
}

// The hash lrelease files a message under: the ELF hash of its bytes, never 0.
void continueHash(std::string_view text, std::uint32_t& hash) {
    for (const char c : text) {
        hash = (hash << 4) + static_cast<unsigned char>(c);
        const std::uint32_t high = hash & 0xf0000000U;
        if (high != 0)
            hash ^= high >> 24;
        hash &= ~high;
    }
}

std::uint32_t finishedHash(std::uint32_t hash) {
    return hash == 0 ? 1 : hash;
}

// A stored name matches `wanted` exactly; a terminating zero stored with it does not count.
bool sameText(const unsigned char* stored, std::size_t length, std::string_view wanted) {
    if (length > 0 && stored[length - 1] == '\0')
        --length;
    return length == wanted.size() && std::memcmp(stored, wanted.data(), length) == 0;
}

int leftOperand(unsigned char code, int count) {
    if ((code & kModulo10) != 0)
        return count % 10;
    if ((code & kModulo100) != 0)
        return count % 100;
    if ((code & kLeading1000) != 0)
        while (count >= 1000)
            count /= 1000;
    return count;
}

// One condition at `i`, which moves past it.
bool condition(std::string_view rules, std::size_t& i, int count) {
    const auto code = static_cast<unsigned char>(rules[i++]);
    const int left = leftOperand(code, count);
    const int right = static_cast<unsigned char>(rules[i++]);
    bool truth = true;
    switch (code & kOperatorMask) {
        case kEqual:
            truth = left == right;
            break;
        case kLess:
            truth = left < right;
            break;
        case kLessOrEqual:
            truth = left <= right;
            break;
        case kBetween: {
            const int top = static_cast<unsigned char>(rules[i++]);
            truth = left >= right && left <= top;
            break;
        }
        default:
            break;
    }
    return (code & kNot) != 0 ? !truth : truth;
}

bool nextIs(std::string_view rules, std::size_t i, unsigned char code) {
    return i < rules.size() && static_cast<unsigned char>(rules[i]) == code;
}

// Conditions joined by "and" at `i`.
bool allOf(std::string_view rules, std::size_t& i, int count) {
    bool truth = true;
    for (;;) {
        truth = condition(rules, i, count) && truth;
        if (!nextIs(rules, i, kAnd))
            return truth;
        ++i;
    }
}

// Groups joined by "or" at `i`: one rule.
bool anyOf(std::string_view rules, std::size_t& i, int count) {
    bool truth = false;
    for (;;) {
        truth = allOf(rules, i, count) || truth;
        if (!nextIs(rules, i, kOr))
            return truth;
        ++i;
    }
}

// The operands a condition's code takes after it, or 0 for a code that is none.
std::size_t operandsOf(unsigned char code) {
    if ((code & 0x80) != 0)
        return 0;
    switch (code & kOperatorMask) {
        case kEqual:
        case kLess:
        case kLessOrEqual:
            return 1;
        case kBetween:
            return 2;
        default:
            return 0;
    }
}

// A read-only mapping of a whole file, unmapped with its last owner.
std::shared_ptr<const void> mapFile(const std::string& path, std::size_t& size) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    void* mapped = MAP_FAILED;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    ::close(descriptor);
    if (mapped == MAP_FAILED)
        return nullptr;
    return {mapped, [size](const void* data) { ::munmap(const_cast<void*>(data), size); }};
}

}  // namespace

bool validPluralRules(std::string_view rules) {
    std::size_t i = 0;
    while (i < rules.size()) {
        const std::size_t operands = operandsOf(static_cast<unsigned char>(rules[i]));
        if (operands == 0 || i + 1 + operands > rules.size())
            return false;
        i += 1 + operands;
        if (i == rules.size())
            return true;
        const auto joiner = static_cast<unsigned char>(rules[i]);
        if ((joiner != kAnd && joiner != kOr && joiner != kNewRule) || ++i == rules.size())
            return false;
    }
    return true;
}

unsigned pluralForm(std::string_view rules, int count) {
    if (rules.empty())
        return 0;
    std::size_t i = 0;
    for (unsigned form = 0;; ++form) {
        if (anyOf(rules, i, count))
            return form;
        if (i >= rules.size())
            return form + 1;
        ++i;  // the next rule
    }
}

std::optional<QmCatalogue> QmCatalogue::open(const std::string& path) {
    QmCatalogue catalogue;
    catalogue.storage_ = mapFile(path, catalogue.size_);
    if (!catalogue.storage_)
        return std::nullopt;
    catalogue.begin_ = static_cast<const unsigned char*>(catalogue.storage_.get());
    if (!catalogue.readBlocks())
        return std::nullopt;
    return catalogue;
}

std::optional<QmCatalogue> QmCatalogue::fromBytes(std::string bytes) {
    QmCatalogue catalogue;
    auto owned = std::make_shared<const std::string>(std::move(bytes));
    catalogue.begin_ = reinterpret_cast<const unsigned char*>(owned->data());
    catalogue.size_ = owned->size();
    catalogue.storage_ = std::move(owned);
    if (!catalogue.readBlocks())
        return std::nullopt;
    return catalogue;
}

// Reads the block table after the magic. A block that runs past the end refuses the file; a
// zero tag or length ends the table.
bool QmCatalogue::readBlocks() {
    if (size_ < sizeof kMagic || std::memcmp(begin_, kMagic, sizeof kMagic) != 0)
        return false;
    std::size_t at = sizeof kMagic;
    while (at + 5 < size_) {
        const unsigned char tag = begin_[at];
        const std::uint32_t length = read32(begin_ + at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (size_ - at < length)
            return false;
        const Block block{begin_ + at, length};
        if (tag == kContexts)
            contexts_ = block;
        else if (tag == kHashes)
            hashes_ = block;
        else if (tag == kMessages)
            messages_ = block;
        else if (tag == kNumerusRules)
            rules_ = block;
        at += length;
    }
    return validPluralRules(
        std::string_view(reinterpret_cast<const char*>(rules_.data), rules_.size));
}

// The contexts block, when there is one, lists every context the catalogue speaks for: a
// table of 16-bit offsets by the context's hash, into lists of names with a length byte each.
bool QmCatalogue::holdsContext(std::string_view context) const {
    if (contexts_.size == 0)
        return true;
    if (contexts_.size < 2)
        return false;
    const std::size_t tableSize = read16(contexts_.data);
    if (tableSize == 0 || contexts_.size < 2 + 2 * tableSize)
        return false;
    std::uint32_t hash = 0;
    continueHash(context, hash);
    const std::size_t slot = 2 + 2 * (finishedHash(hash) % tableSize);
    const std::size_t offset = read16(contexts_.data + slot);
    if (offset == 0)
        return false;
    for (std::size_t at = 2 + 2 * tableSize + 2 * offset; at < contexts_.size;) {
        const std::size_t length = contexts_.data[at++];
        if (length == 0 || at + length > contexts_.size)
            return false;
        if (sameText(contexts_.data + at, length, context))
            return true;
        at += length;
    }
    return false;
}

// The message at `offset` in the messages block, in plural form `form`, when every field it
// stores matches; nothing otherwise.
std::optional<std::string> QmCatalogue::message(std::size_t offset, std::string_view context,
                                                std::string_view sourceText,
                                                std::string_view comment, unsigned form) const {
    const unsigned char* at = messages_.data + offset;
    const unsigned char* end = messages_.data + messages_.size;
    const unsigned char* translation = nullptr;
    std::size_t translationSize = 0;
    for (;;) {
        // A message that runs to the block's end without its end mark is none.
        if (at >= end)
            return std::nullopt;
        const unsigned char tag = *at++;
        if (tag == kEnd)
            break;
        if (tag == kObsolete1) {
            at += 4;
            continue;
        }
        if (tag != kTranslation && tag != kSourceText && tag != kContext && tag != kComment)
            return std::nullopt;
        if (end - at < 4)
            return std::nullopt;
        const std::uint32_t length = read32(at);
        at += 4;
        if (std::size_t(end - at) < length)
            return std::nullopt;
        const bool matches =
            tag == kTranslation || (tag == kSourceText && sameText(at, length, sourceText)) ||
            (tag == kContext && sameText(at, length, context)) ||
            // a comment stored empty, or starting with a zero, matches any
            (tag == kComment && ((length > 0 && at[0] == '\0') || sameText(at, length, comment)));
        if (!matches)
            return std::nullopt;
        if (tag == kTranslation && form-- == 0) {
            translation = at;
            translationSize = length;
        }
        at += length;
    }
    if (translation == nullptr)
        return std::nullopt;
    std::u16string units(translationSize / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(translation[2 * i] << 8 | translation[2 * i + 1]);
    return platform::fromUtf16(units);
}

std::optional<std::string> QmCatalogue::find(const char* context, const char* sourceText,
                                             const char* comment, int count) const {
    const std::string_view contextText = context != nullptr ? context : "";
    const std::string_view source = sourceText != nullptr ? sourceText : "";
    std::string_view note = comment != nullptr ? comment : "";
    const std::size_t entries = hashes_.size / 8;
    if (entries == 0 || !holdsContext(contextText))
        return std::nullopt;
    const unsigned form =
        count >= 0
            ? pluralForm(std::string_view(reinterpret_cast<const char*>(rules_.data), rules_.size),
                         count)
            : 0;
    // With its comment first, then, when that finds nothing, without it.
    for (;;) {
        std::uint32_t hash = 0;
        continueHash(source, hash);
        continueHash(note, hash);
        hash = finishedHash(hash);
        // The first entry of that hash, in the table sorted by hash.
        std::size_t low = 0;
        std::size_t high = entries;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (read32(hashes_.data + 8 * middle) < hash)
                low = middle + 1;
            else
                high = middle;
        }
        for (std::size_t i = low; i < entries && read32(hashes_.data + 8 * i) == hash; ++i) {
            const std::uint32_t offset = read32(hashes_.data + 8 * i + 4);
            if (offset >= messages_.size)
                continue;
            if (std::optional<std::string> found = message(offset, contextText, source, note, form))
                return found;
        }
        if (note.empty())
            return std::nullopt;
        note = {};
    }
}

}  // namespace vellorin::cli
