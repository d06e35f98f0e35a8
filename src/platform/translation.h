// The fixed texts the user reads, in the language the program runs in.
//
// The layers below the windows have no Qt. Their texts are marked where they stand:
// translate("Context", "English text") for a text used at once, VELLORIN_TRANSLATE_NOOP("Context",
// "English text") for one kept in a constant and translated where it is shown. Qt's lupdate
// collects both (translations/ says how). At start the program installs a lookup into Qt's
// translators; until then, and for a text that has no translation, the English text is used
// exactly as it stands.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for translation and leaves it as it is.
#define VELLORIN_TRANSLATE_NOOP(context, text) text

namespace vellorin::platform {

// Returns the translation of `sourceText` in `context`, or `sourceText` when there is none.
using TextLookup = std::string (*)(const char* context, const char* sourceText);

// Sets the lookup every later translate() uses (nullptr: English). Call before any operation
// starts; translate() may then be called from any thread.
void installTextLookup(TextLookup lookup);

// `sourceText` in the program's language.
std::string translate(const char* context, const char* sourceText);

// The same, with %1 to %9 replaced by `arguments` wherever the translation puts them.
std::string translate(const char* context, const char* sourceText,
                      std::initializer_list<std::string_view> arguments);

// `text` with %1 to %9 replaced by `arguments`, in one pass (an argument's own "%2" stays).
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace vellorin::platform
