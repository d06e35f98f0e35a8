// The fixed texts the user reads, in the language the program runs in.
//
// The layers below the windows have no Qt. Their texts are marked where they stand, in the forms
// Qt's lupdate collects (translations/ says how):
//
//   translate("Context", "English text")                      a text used at once
//   translate("Context", "%n file(s) copied", nullptr, count) a text whose words follow a number
//   withArguments(translate("Context", "%1 in %2"), {a, b})   a text with parts that change
//   VELLORIN_TRANSLATE_NOOP("Context", "English text")        a text kept in a constant and
//                                                             translated where it is shown
//
// A text with parts that change names them %1 to %9, so a translation may move them; the text
// is translated first and the parts put in afterwards, so they are never translated themselves.
// At start the program installs a lookup into Qt's translators; until then, and for a text that
// has no translation, the English text is used exactly as it stands (a number's "%n" replaced by
// the number: the English singular and plural come from the program's English catalogue).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for translation and leaves it as it is.
#define VELLORIN_TRANSLATE_NOOP(context, text) text

namespace vellorin::platform {

// Returns the translation of `sourceText` in `context`, or `sourceText` when there is none. For a
// text with a number `count` is that number, and the translation's "%n" is replaced by it; it is
// -1 for any other text.
using TextLookup = std::string (*)(const char* context, const char* sourceText, int count);

// Sets the lookup every later translate() uses (nullptr: English). Call before any operation
// starts; translate() may then be called from any thread.
void installTextLookup(TextLookup lookup);

// `sourceText` in the program's language.
std::string translate(const char* context, const char* sourceText);

// `sourceText`, which holds "%n", in the program's language in the form that `count` asks for,
// with "%n" replaced by `count`. The arguments are those of QCoreApplication::translate, so that
// lupdate collects the text as one with plural forms; `disambiguation` is always nullptr here.
std::string translate(const char* context, const char* sourceText, std::nullptr_t disambiguation,
                      std::size_t count);

// `text` with every "%n" replaced by `count`, as a text with a number is shown.
std::string withCount(std::string_view text, std::size_t count);

// `text` with %1 to %9 replaced by `arguments`, in one pass (an argument's own "%2" stays).
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace vellorin::platform
