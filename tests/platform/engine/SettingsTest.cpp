/*
 * Tests how settings are read from a JSON file under the resource root, how command-line
 * assignments override them, and how the resource root itself is found. The settings tests write
 * the file, set the root and then reload, in that order, because the reload reads from the current
 * root. The value in the file also fixes which kind of value an override may have. The last test
 * changes the process environment and puts it back.
 */
#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/Files.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace EngineTests {
namespace {

class SettingsTest : public TestSupport::EngineTest {};

TEST_F(SettingsTest, ReadsTheFileAndCommandLineOverridesWin) {
    ASSERT_TRUE(
        Base::Files::WriteAtomic(dataDir / "res" / "settings.json",
                                 std::string_view(R"({"host": "example.org", "port": 123, "on": true})")));
    Engine::Resources::SetRoot(dataDir / "res");
    Engine::Settings::Reload();
    EXPECT_EQ(Engine::Settings::GetString("host"), "example.org");
    EXPECT_EQ(Engine::Settings::GetInt("port"), 123);
    EXPECT_EQ(Engine::Settings::GetString("missing", "fallback"), "fallback");
    EXPECT_TRUE(Engine::Settings::SetFromArgument("host=localhost"));
    EXPECT_FALSE(Engine::Settings::SetFromArgument("novalue"));
    EXPECT_EQ(Engine::Settings::GetString("host"), "localhost");
    // The host is now text that is not a number, so the integer read returns the given default.
    EXPECT_EQ(Engine::Settings::GetInt("host", 7), 7);
}

TEST_F(SettingsTest, CommandLineValuesMustNameAKnownSettingOfItsKind) {
    ASSERT_TRUE(Base::Files::WriteAtomic(
        dataDir / "res" / "settings.json",
        std::string_view(R"({"host": "example.org", "port": 123, "ratio": 0.5, "on": true})")));
    Engine::Resources::SetRoot(dataDir / "res");
    Engine::Settings::Reload();
    struct Case {
        const char* assignment;
        const char* refusal;  // empty: taken
    };
    // The cases run in order on the same settings, so accepted values stay in force for later
    // ones. A whole number in the file makes port refuse 1.5, while the fractional ratio accepts 2
    // as well. Only the first equals sign separates key from value, so the host can become a=b.
    const Case cases[] = {
        {"host=", ""},
        {"host=a=b", ""},
        {"port=-5", ""},
        {"port=12x", "setting 'port' takes a whole number, not '12x'"},
        {"port=", "takes a whole number"},
        {"port=1.5", "takes a whole number"},
        {"ratio=2", ""},
        {"ratio=0.25", ""},
        {"ratio=fast", "takes a number"},
        {"ratio=inf", "takes a number"},
        {"on=false", ""},
        {"on=yes", "takes true or false"},
        {"hots=x", "unknown setting 'hots'; the settings are host, on, port, ratio"},
        {"=x", "is not KEY=VALUE"},
        {"novalue", "is not KEY=VALUE"},
    };
    for (const Case& c : cases) {
        // A refused assignment must change nothing: once port=-5 is taken, the refusal of port=12x
        // has to leave -5 in place.
        const std::string before = Engine::Settings::GetString("port");
        Base::Status set = Engine::Settings::SetFromArgument(c.assignment);
        if (*c.refusal == '\0') {
            EXPECT_TRUE(set) << c.assignment << ": " << set.Message();
        } else {
            EXPECT_FALSE(set) << c.assignment;
            // The expected text may be just part of the message, so a case can leave out the
            // setting's name.
            EXPECT_NE(set.Message().find(c.refusal), std::string::npos)
                << c.assignment << ": " << set.Message();
            EXPECT_EQ(Engine::Settings::GetString("port"), before) << c.assignment;
        }
    }
    EXPECT_EQ(Engine::Settings::GetInt("port"), -5);
    EXPECT_EQ(Engine::Settings::GetString("host"), "a=b");
    EXPECT_EQ(Engine::Settings::GetString("on"), "false");
}

TEST_F(SettingsTest, ResourcesAreLookedForBesideTheProgramThenWhereNamedNeverInTheWorkingDirectory) {
    // The test program has no resources beside it.
    ASSERT_TRUE(Base::Files::WriteAtomic(dataDir / "named" / "settings.json", std::string_view("{}")));
    ASSERT_TRUE(Engine::Resources::Locate(dataDir / "named"));
    EXPECT_EQ(Engine::Resources::Root(), dataDir / "named");

    const char* env = std::getenv("BRIMLOW_RESOURCES_DIR");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = env ? std::optional<std::string>(env) : std::nullopt;
    setenv("BRIMLOW_RESOURCES_DIR", (dataDir / "from-env").c_str(), 1);
    // The directory in the variable does not exist yet, so the search fails and its message must
    // list both places tried.
    Base::Status missing = Engine::Resources::Locate();
    EXPECT_FALSE(missing);
    const std::string beside =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources").string();
    EXPECT_NE(missing.Message().find(beside + " (beside the program)"), std::string::npos)
        << missing.Message();
    EXPECT_NE(missing.Message().find((dataDir / "from-env").string() + " ($BRIMLOW_RESOURCES_DIR)"),
              std::string::npos)
        << missing.Message();
    // Creating the directory is enough for the same search to succeed; it holds no settings file.
    std::filesystem::create_directories(dataDir / "from-env");
    EXPECT_TRUE(Engine::Resources::Locate());
    EXPECT_EQ(Engine::Resources::Root(), dataDir / "from-env");
    // The environment belongs to the whole process, so a variable that was unset before is removed
    // again, not left empty.
    if (saved)
        setenv("BRIMLOW_RESOURCES_DIR", saved->c_str(), 1);
    else
        unsetenv("BRIMLOW_RESOURCES_DIR");

    Base::Status named = Engine::Resources::Locate(dataDir / "nowhere");
    EXPECT_FALSE(named);
    EXPECT_NE(named.Message().find((dataDir / "nowhere").string()), std::string::npos) << named.Message();
    // A directory named by the caller is the only place tried: when it is absent, the message does
    // not mention the variable.
    EXPECT_EQ(named.Message().find("BRIMLOW_RESOURCES_DIR"), std::string::npos) << named.Message();
}

}  // namespace
}  // namespace EngineTests
