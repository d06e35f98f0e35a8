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

std::string bracketed(const char* context, const char* sourceText, int count) {
    return std::string("[") + context + "/" + std::to_string(count) + "] " + sourceText;
}

TEST(Translate, UsesTheInstalledLookupAndTheEnglishTextWithoutOne) {
    EXPECT_EQ(translate("Backup", "Creating folder..."), "Creating folder...");
    EXPECT_EQ(translate("ClosingReport", "%n file(s) were not copied", nullptr, 12),
              "12 file(s) were not copied");
    installTextLookup(bracketed);
    EXPECT_EQ(translate("Backup", "Creating folder..."), "[Backup/-1] Creating folder...");
    // The lookup picks the form and puts the number in.
    EXPECT_EQ(translate("ClosingReport", "%n file(s)", nullptr, 3), "[ClosingReport/3] %n file(s)");
    // The arguments go into the translation, and are not themselves translated.
    EXPECT_EQ(withArguments(translate("Restore", "The restore into %1 is incomplete."), {"C:\\%1"}),
              "[Restore/-1] The restore into C:\\%1 is incomplete.");
    installTextLookup(nullptr);
    EXPECT_EQ(translate("Backup", "Creating folder..."), "Creating folder...");
}

}  // namespace
}  // namespace vellorin::platform
