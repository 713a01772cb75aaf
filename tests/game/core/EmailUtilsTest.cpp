/*
 * Checks the mailto URL that the feedback helper hands to the application, using the URLs recorded
 * by the engine instead of a real mail program. One test compares the complete URL, the other
 * covers the refusal when no address is set.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/utils/EmailUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemInfo.h"
#include "platform/l10n/LocalizationManager.h"
#include "tests/support/EngineTest.h"

namespace {

class EmailUtilsTest : public TestSupport::EngineTest {};

TEST_F(EmailUtilsTest, TheFeedbackMailGoesToTheSupportAddressWithTheDeviceDetails) {
    Engine::Settings::Set(EmailUtils::SupportMailAddressSetting, "help@example.org");
    Engine::Application::SetVersion("2.3.4");
    EmailUtils::SendEmailForFeedback("Feedback & ideas", "Write here:");

    const std::string body =
        "________________________\n"
        "Model : " +
        Engine::SystemInfo::DeviceModel() +
        "\n"
        "OS : " +
        Engine::SystemInfo::OperatingSystem() +
        "\n"
        "ID : " +
        Engine::SystemInfo::DeviceUniqueIdentifier() +
        "\n"
        "Version : 2.3.4\n"
        "Language : English\n"
        "LanguageCode : en\n"
        "________________________\n"
        "\n\n\n"
        "Write here:";
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 1u);
    // The subject is written out in escaped form: a space becomes %20 and the ampersand %26, as a
    // bare & would end the subject and begin a new query field.
    EXPECT_EQ(Engine::Application::OpenedUrls()[0],
              "mailto:help@example.org?subject=Feedback%20%26%20ideas&body=" + EmailUtils::EscapeURL(body));
    // The version is set through a static call, so 2.3.4 could otherwise carry over into later
    // tests.
    Engine::Application::SetVersion("1.0.0");
}

TEST_F(EmailUtilsTest, WithoutASupportAddressNothingOpens) {
    Engine::Settings::Set(EmailUtils::SupportMailAddressSetting, "");
    EmailUtils::SendEmailForFeedback("Feedback", "Write here");
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No support mail address"));
}

}  // namespace
