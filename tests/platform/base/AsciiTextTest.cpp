/*
 * Checks that text comparison and search fold the letters A to Z and leave other bytes alone.
 */
#include "platform/base/AsciiText.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Base {
namespace {

TEST(AsciiTextTest, LettersMatchInEitherCaseAndNothingElseIsFolded) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    // "[" (0x5B) and "{" (0x7B) differ by 0x20, just as "A" and "a" do, and so do "@" and "`" and
    // the two UTF-8 byte pairs. A fold that set that bit without a letter check would match them.
    const std::vector<Case> cases = {
        {"Touch", "touch", true}, {"TEXT", "text", true},
        {"", "", true},           {"Touch", "Touches", false},
        {"[", "{", false},        {"@", "`", false},
        {"Key", "Kez", false},    {"\xC3\x89", "\xC3\xA9", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AsciiText::EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(AsciiTextTest, AWordIsFoundAnywhereInATextInEitherCase) {
    EXPECT_TRUE(AsciiText::ContainsIgnoringCase("Key", "key"));
    EXPECT_TRUE(AsciiText::ContainsIgnoringCase("the KEYS", "key"));
    EXPECT_TRUE(AsciiText::ContainsIgnoringCase("Description", "DESC"));
    EXPECT_FALSE(AsciiText::ContainsIgnoringCase("Ke", "Key"));
    // K, e and y occur in order but not side by side, so the word must be contiguous.
    EXPECT_FALSE(AsciiText::ContainsIgnoringCase("Kxey", "Key"));
}

}  // namespace
}  // namespace Base
