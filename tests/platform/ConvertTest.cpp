/*
 * Checks the text parsers StrToInt and StrToBool: which strings they accept, what they return, and
 * the exact EAppError text they throw for anything else.
 */
#include "AppError.h"
#include "Convert.h"

#include <gtest/gtest.h>

TEST(StrToInt, AcceptsDecimalIntegersWithin32Bits)
{
    // Both range ends are included; -2147483647 - 1 spells the lowest int32 because the literal
    // 2147483648 does not fit in an int.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0}, {"42", 42}, {"-7", -7}, {"+7", 7}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseWithThePlatformText)
{
    // Surrounding blanks, hex, fractions, a lone or doubled sign, and values just past either
    // int32 bound are all refused.
    for (const char* text : {"", " 1", "1 ", "abc", "1.5", "0x10", "+-1", "-", "+", "2147483648",
                             "-2147483649", "99999999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EAppError& error) {
            // The message quotes the rejected text verbatim, even when it is empty.
            EXPECT_EQ(std::string(error.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToBool, AcceptsTrueAndFalseInAnyCase)
{
    for (const char* text : {"True", "true", "TRUE", "tRuE"})
        EXPECT_TRUE(StrToBool(text)) << text;
    for (const char* text : {"False", "false", "FALSE"})
        EXPECT_FALSE(StrToBool(text)) << text;
}

TEST(StrToBool, RefusesEverythingElseWithTheVariantText)
{
    // Digits, abbreviations and padded or lengthened words are refused; only the two whole words
    // pass, in any letter case.
    for (const char* text : {"", "1", "0", "-1", "yes", "T", " True", "True ", "Truee", "maybe"}) {
        try {
            StrToBool(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EAppError& error) {
            // The message is fixed and does not quote the input.
            EXPECT_STREQ(error.what(), "Could not convert variant of type (String) into type (Boolean)");
        }
    }
}
