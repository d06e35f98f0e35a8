#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace vellorin::platform {
namespace {

TEST(CodePage, EveryAnsiByteSurvivesTheRoundTrip) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(toAnsi(fromAnsi(ansi)), ansi) << byte;
    }
}

TEST(CodePage, TheWindows1252Characters) {
    EXPECT_EQ(fromAnsi("\x80"), "\u20ac");
    EXPECT_EQ(fromAnsi("\x9f"), "\u0178");
    EXPECT_EQ(fromAnsi("\xa9 caf\xe9"), "\u00a9 caf\u00e9");
    EXPECT_EQ(fromAnsi("\x81"), "\u0081");  // undefined byte: the C1 control of that value
    EXPECT_EQ(toAnsi("\u20ac\u2122\u0153\u00ff"), "\x80\x99\x9c\xff");
}

TEST(CodePage, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(toAnsi("\u4e2d\u6587"), "??");
    EXPECT_EQ(toAnsi("a\U0001F600b"), "a?b");
    EXPECT_EQ(toAnsi("\u0080"), "?");  // a C1 control that Windows-1252 maps elsewhere
    EXPECT_EQ(toAnsi("\u0100"), "?");
}

TEST(CodePage, InvalidUtf8BytesBecomeQuestionMarksAndTheRestConverts) {
    EXPECT_EQ(toAnsi("a\xffz"), "a?z");
    EXPECT_EQ(toAnsi("\xc3"), "?");              // truncated sequence
    EXPECT_EQ(toAnsi("\xc0\xaf"), "??");         // overlong '/'
    EXPECT_EQ(toAnsi("\xed\xa0\x80x"), "???x");  // a surrogate
    EXPECT_EQ(toAnsi(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Sets the ANSI code page for one test and puts Windows-1252 back afterwards.
class OtherCodePage : public ::testing::Test {
protected:
    ~OtherCodePage() override { setAnsiCodePage(kWindows1252); }
};

TEST_F(OtherCodePage, CyrillicTextRoundTripsInWindows1251) {
    ASSERT_TRUE(setAnsiCodePage(1251));
    EXPECT_EQ(ansiCodePage(), 1251);
    EXPECT_EQ(toAnsi("d:\\\u041d\u043e\u0432\u0430\u044f"), "d:\\\xcd\xee\xe2\xe0\xff");
    EXPECT_EQ(fromAnsi("\xcd\xee\xe2\xe0\xff"), "\u041d\u043e\u0432\u0430\u044f");
    // What 1251 lacks still becomes '?', character by character, and the rest converts.
    EXPECT_EQ(toAnsi("caf\u00e9 \u4e2d\u044f"), "caf? ?\xff");
    EXPECT_EQ(toAnsi("a\xffz"), "a?z");
    EXPECT_EQ(fromAnsi("\x98"), "?");  // the one byte 1251 leaves undefined
}

TEST_F(OtherCodePage, UnknownCodePagesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(setAnsiCodePage(1250));
    for (const int codePage : {0, -1, 65001, 99999}) {
        EXPECT_FALSE(isConvertibleCodePage(codePage)) << codePage;
        EXPECT_FALSE(setAnsiCodePage(codePage)) << codePage;
        EXPECT_EQ(ansiCodePage(), 1250);
    }
    EXPECT_EQ(toAnsi("\u0141\u00f3d\u017a"),
              "\xa3\xf3"
              "d\x9f");  // Łódź
    ASSERT_TRUE(setAnsiCodePage(kWindows1252));
    EXPECT_EQ(toAnsi("\u0141"), "?");
}

TEST_F(OtherCodePage, DoubleByteCodePage932) {
    ASSERT_TRUE(setAnsiCodePage(932));
    const std::string ansi = toAnsi("\u65e5\u672c");
    EXPECT_EQ(ansi, "\x93\xfa\x96\x7b");
    EXPECT_EQ(fromAnsi(ansi), "\u65e5\u672c");
}

}  // namespace
}  // namespace vellorin::platform
