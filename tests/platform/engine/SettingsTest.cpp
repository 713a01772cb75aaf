#include "platform/engine/Settings.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Engine::Settings::GetInt("host", 7), 7);
}

}  // namespace
}  // namespace EngineTests
