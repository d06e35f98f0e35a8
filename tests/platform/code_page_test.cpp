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

}  // namespace
}  // namespace vellorin::platform
