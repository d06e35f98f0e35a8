/*
 * Turns English source texts into the text shown, through one process-wide lookup function held in
 * an atomic pointer. With no lookup installed the source text itself is used, and placeholders are
 * filled by a single left-to-right scan, so inserted text is never scanned again.
 */
#include "platform/translation.h"

#include <atomic>
#include <climits>

namespace vellorin::platform {

namespace {

std::atomic<TextLookup> installedLookup{nullptr};

}  // namespace

std::string withCount(std::string_view text, std::size_t count) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With count 3, "%n of %n" becomes "3 of 3"; a lone "%" at the end is copied as it stands.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += std::to_string(count);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void installTextLookup(TextLookup lookup) {
    installedLookup.store(lookup);
}

std::string translate(const char* context, const char* sourceText) {
    // Loaded once, so the null test and the call see the same pointer even if another is installed
    // meanwhile.
    const TextLookup lookup = installedLookup.load();
    return lookup != nullptr ? lookup(context, sourceText, -1) : std::string(sourceText);
}

std::string translate(const char* context, const char* sourceText, std::nullptr_t,
                      std::size_t count) {
    const TextLookup lookup = installedLookup.load();
    // Qt counts in int; no operation handles anywhere near that many files.
    if (lookup == nullptr || count > std::size_t(INT_MAX))
        return withCount(sourceText, count);
    return lookup(context, sourceText, int(count));
}

std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%1" gives index 0. A character below '1' wraps to a huge value, which the range test
        // rejects. With two arguments "%3" stays as written, and "%12" is the first argument
        // followed by "2".
        const std::size_t number = std::size_t(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
            result += *(arguments.begin() + number);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace vellorin::platform
