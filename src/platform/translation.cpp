/*
 * Routes fixed texts through one process-wide lookup function; with none installed, the English
 * source comes back as it stands. The overload with arguments translates first and fills the
 * placeholders afterwards, so a translation may reorder or repeat them.
 */
#include "platform/translation.h"

#include <atomic>

namespace vellorin::platform {

namespace {

std::atomic<TextLookup> installedLookup{nullptr};

}  // namespace

void installTextLookup(TextLookup lookup) {
    installedLookup.store(lookup);
}

std::string translate(const char* context, const char* sourceText) {
    const TextLookup lookup = installedLookup.load();
    return lookup != nullptr ? lookup(context, sourceText) : std::string(sourceText);
}

std::string translate(const char* context, const char* sourceText,
                      std::initializer_list<std::string_view> arguments) {
    return withArguments(translate(context, sourceText), arguments);
}

std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%2" gives index 1; with a single argument 1 < 1 fails, so the marker stays in the text
        // as written.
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
