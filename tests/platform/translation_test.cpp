#include "platform/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace vellorin::platform {
namespace {

TEST(WithArguments, PutsEachArgumentWhereTheTextNamesItInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        const char* result;
    };
    const Case cases[] = {
        {"%1 in %2 is incomplete.", {"A back up", "C:\\B"}, "A back up in C:\\B is incomplete."},
        // A translation may put the arguments in another order.
        {"%2 enthält %1.", {"a", "b"}, "b enthält a."},
        // An argument's own "%2" is a folder name, not a place for the next argument.
        {"%1 and %2", {"C:\\100%2", "x"}, "C:\\100%2 and x"},
        {"%1%1", {"ab"}, "abab"},
        // What names no argument stays as it is.
        {"%1 and %3", {"a"}, "a and %3"},
        {"100% sure, %0, %", {"a"}, "100% sure, %0, %"},
        {"no arguments", {}, "no arguments"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withArguments(c.text, c.arguments), c.result) << c.text;
}

std::string bracketed(const char* context, const char* sourceText) {
    return std::string("[") + context + "] " + sourceText;
}

TEST(Translate, UsesTheInstalledLookupAndTheEnglishTextWithoutOne) {
    EXPECT_EQ(translate("Backup", "Creating folder..."), "Creating folder...");
    installTextLookup(bracketed);
    EXPECT_EQ(translate("Backup", "Creating folder..."), "[Backup] Creating folder...");
    // The arguments go into the translation, and are not themselves translated.
    EXPECT_EQ(translate("Restore", "The restore into %1 is incomplete.", {"C:\\ICQ"}),
              "[Restore] The restore into C:\\ICQ is incomplete.");
    installTextLookup(nullptr);
    EXPECT_EQ(translate("Backup", "Creating folder..."), "Creating folder...");
}

}  // namespace
}  // namespace vellorin::platform
