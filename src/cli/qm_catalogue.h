// One compiled translation catalogue, a .qm file as lrelease writes it, read without Qt: the
// catalogue's blocks of hashes, messages, contexts and numerus rules, mapped from the file, and
// the lookup of one text in them. A text is found exactly when Qt's QTranslator finds it in the
// same file (same hash, same stored context, text and comment, same plural form for a number),
// so the command line speaks as the window does; a file that is not a catalogue, or one cut
// short, is refused when it is opened and never read past its end. A catalogue that names
// others (a dependencies block, as Qt's qt_<language>.qm) is read without them: the program's
// catalogues and Qt's qtbase_<language>.qm name none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vellorin::cli {

class QmCatalogue {
public:
    // The catalogue in the file at `path`; nothing when there is none or it is no catalogue.
    static std::optional<QmCatalogue> open(const std::string& path);

    // The catalogue in `bytes` (a whole .qm file); nothing when it is no catalogue.
    static std::optional<QmCatalogue> fromBytes(std::string bytes);

    // The translation of `sourceText` in `context` in UTF-8, or nothing when the catalogue has
    // none. `count` picks the plural form by the catalogue's rules; -1 for a text without a
    // number. "%n" is left as it stands.
    std::optional<std::string> find(const char* context, const char* sourceText,
                                    const char* comment, int count) const;

private:
    struct Block {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
    };

    QmCatalogue() = default;
    bool readBlocks();
    bool holdsContext(std::string_view context) const;
    std::optional<std::string> message(std::size_t offset, std::string_view context,
                                       std::string_view sourceText, std::string_view comment,
                                       unsigned form) const;

    std::shared_ptr<const void> storage_;  // the file's mapping, or the bytes given
    const unsigned char* begin_ = nullptr;
    std::size_t size_ = 0;
    Block hashes_;
    Block messages_;
    Block contexts_;
    Block rules_;
};

// The plural form (0, 1, ...) that the numerus rules `rules` choose for `count`, as lrelease
// compiles a language's rules; 0 without rules.
unsigned pluralForm(std::string_view rules, int count);

// True when `rules` is a well-formed sequence of numerus rules (an empty one is).
bool validPluralRules(std::string_view rules);

}  // namespace vellorin::cli
