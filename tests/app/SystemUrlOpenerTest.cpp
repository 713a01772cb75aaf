/*
 * Table-driven check of App::MaySystemOpen: an https page and a mailto address pass, while plain
 * http, a market link, a file path and the empty string are turned down; a failing row prints its
 * URL.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "app/SystemUrlOpener.h"

namespace AppTests {
namespace {

TEST(SystemUrlOpenerTest, OnlyWebPagesOverHttpsAndMailReachTheSystem) {
    struct Case {
        std::string_view url;
        bool opened;
    };
    const Case cases[] = {
        {"https://brimlow.example/policy?page_id=440", true},
        {"mailto:support@brimlow.example?subject=Hi", true},
        {"http://brimlow.example/policy", false},
        {"market://details?id=com.brimlow.game", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(App::MaySystemOpen(c.url), c.opened) << c.url;
}

}  // namespace
}  // namespace AppTests
