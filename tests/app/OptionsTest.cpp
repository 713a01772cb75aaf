/*
 * Passes command lines to `App::Options::Parse` and checks the defaults, the accepted options and
 * the reasons given for refusals. The helper puts a program name in front, as a real argument list
 * has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace AppTests {
namespace {

// Takes the arguments by value because argv needs writable characters. The program name goes in
// before any pointer is taken, since inserting moves the strings and would leave earlier pointers
// stale.
std::optional<App::Options> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "brimlow");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return App::Options::Parse(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(OptionsTest, DefaultsAreAPortraitWindowRunningUntilAskedToQuit) {
    std::string error;
    auto o = Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->width, 540);
    EXPECT_EQ(o->height, 960);
    // No frame limit, which is why a given count such as "-3" can be refused below without losing
    // this meaning.
    EXPECT_EQ(o->frames, -1);
    EXPECT_FALSE(o->offscreen);
    EXPECT_TRUE(o->screenshot.empty());
}

TEST(OptionsTest, EveryOptionIsRead) {
    std::string error;
    auto o = Parse({"--data-dir", "/tmp/d", "--resources", "/tmp/r", "--frames", "120", "--set", "a=b",
                    "--set", "c=d=e", "--size", "720x1280", "--offscreen", "--screenshot", "out.png",
                    "--test-play", "Duck", "--test-play-diorama", "100034"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->resourcesDir, "/tmp/r");
    EXPECT_EQ(o->frames, 120);
    // A repeated --set adds to the list in order, and the text is kept whole: "c=d=e" is not cut
    // at its second equals sign.
    EXPECT_EQ(o->settings, (std::vector<std::string>{"a=b", "c=d=e"}));
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_TRUE(o->offscreen);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->testPlay, "Duck");
    EXPECT_EQ(o->testPlayDiorama, "100034");
}

TEST(OptionsTest, BadValuesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // The reasons are fragments looked for inside the message. The sizes cover a missing half, a
    // zero width and a height that is too large; "12x" shows that a number followed by other
    // characters is not accepted in part.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "12x"}, "whole number"},
        {{"--set", "novalue"}, "KEY=VALUE"},
        {{"--size", "540"}, "WIDTHxHEIGHT"},
        {{"--size", "540x"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "WIDTHxHEIGHT"},
        {{"--size", "540x99999"}, "WIDTHxHEIGHT"},
        {{"--size", "x960"}, "WIDTHxHEIGHT"},
        {{"--screenshot", ""}, "file name"},
        {{"--screenshot"}, "needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"--resources", ""}, "needs a directory"},
        {{"--test-play"}, "needs a value"},
        {{"--test-play", ""}, "needs a model name"},
        {{"--test-play-diorama"}, "needs a value"},
        {{"--test-play-diorama", ""}, "needs a diorama id"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that an earlier message cannot satisfy a later check.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.args[0] << ": " << error;
    }
}

}  // namespace
}  // namespace AppTests
