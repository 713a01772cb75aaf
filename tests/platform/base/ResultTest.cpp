/*
 * Checks a return type that holds either a value or a failure with its message. ParseDigit
 * supplies both outcomes, and the other tests cover asking for a value that is missing and moving
 * out one that cannot be copied.
 */
#include "platform/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Base {
namespace {

Result<int> ParseDigit(char c) {
    if (c < '0' || c > '9')
        return Status::Fail(std::string("not a digit: ") + c);
    return c - '0';
}

TEST(ResultTest, AValueOrAFailureReturnsThroughTheSameSignature) {
    struct Case {
        char input;
        bool ok;
        int value;
        std::string message;
    };
    const std::vector<Case> cases = {
        {'7', true, 7, ""}, {'0', true, 0, ""}, {'x', false, -1, "not a digit: x"}};
    for (const Case& c : cases) {
        Result<int> result = ParseDigit(c.input);
        EXPECT_EQ(result.IsOk(), c.ok) << c.input;
        EXPECT_EQ(static_cast<bool>(result), c.ok) << c.input;
        EXPECT_EQ(result.GetStatus().IsOk(), c.ok) << c.input;
        EXPECT_EQ(result.Message(), c.message) << c.input;
        EXPECT_EQ(result.ValueOr(-1), c.value) << c.input;
    }
}

TEST(ResultTest, AskingAFailureForItsValueThrowsWithItsMessage) {
    Result<std::string> failed = Result<std::string>::Fail("file is damaged");
    // Caught by hand rather than with EXPECT_THROW so that the message can be compared as well.
    try {
        (void)failed.Value();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Result has no value: file is damaged");
    }
    // The const overload of Value is separate code and must throw too.
    const Result<std::string>& constFailed = failed;
    EXPECT_THROW((void)constFailed.Value(), std::logic_error);
}

TEST(ResultTest, ASuccessWithoutAValueIsRefused) {
    // A success status carries no int to hand out, so it is refused on construction.
    EXPECT_THROW(Result<int>{Status::Ok()}, std::invalid_argument);
}

TEST(ResultTest, AMoveOnlyValueIsMovedOutWhole) {
    Result<std::unique_ptr<int>> result = std::make_unique<int>(5);
    ASSERT_TRUE(result);
    *result.Value() += 1;
    // The moved result selects the overload that gives up its value; a unique_ptr could not be
    // copied out.
    std::unique_ptr<int> taken = std::move(result).Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 6);

    Result<std::unique_ptr<int>> failed = Status::Fail("gone");
    EXPECT_EQ(std::move(failed).ValueOr(nullptr), nullptr);
}

}  // namespace
}  // namespace Base
