/*
 * Checks that the installation identifier survives between calls through the device-id file in the
 * persistent data directory, and that the model and system names are filled in.
 */
#include <gtest/gtest.h>

#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "tests/support/EngineTest.h"

namespace {

class SystemInfoTest : public TestSupport::EngineTest {};

TEST_F(SystemInfoTest, TheInstallationIdentifierIsMadeOnceAndKeptInTheDataDirectory) {
    const std::string first = Engine::SystemInfo::DeviceUniqueIdentifier();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Engine::SystemInfo::DeviceUniqueIdentifier(), first);
    // The file holds the bare identifier, with no line break after it.
    EXPECT_EQ(Base::Files::ReadText(Engine::Application::PersistentDataPath() / "device-id"), first);

    // A damaged file is replaced by a new identifier.
    ASSERT_TRUE(
        Base::Files::WriteAtomic(Engine::Application::PersistentDataPath() / "device-id", "not an id"));
    // The identifier is checked against the file on this call too; a copy remembered from the
    // first call would return the old value here.
    const std::string second = Engine::SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
}

TEST_F(SystemInfoTest, ModelAndSystemAreNeverEmpty) {
    EXPECT_FALSE(Engine::SystemInfo::DeviceModel().empty());
    EXPECT_FALSE(Engine::SystemInfo::OperatingSystem().empty());
}

}  // namespace
