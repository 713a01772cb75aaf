#include "game/devpanel/AdminViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/BrimlowGameClient.h"
#include "platform/mvvm/views/VisibilityNotification.h"
#include "platform/widgets/SafeArea.h"
#include "tests/game/GameTest.h"

namespace DevPanelTests {
namespace {

using Admin::AdminMessage;
using Admin::AdminMessageType;
using Admin::AdminViewModel;
using SimDevice = Widgets::SafeArea::SimDevice;

/// A view model with what it asks of the screens recorded in order: each admin message on the app-wide
/// messenger's "Admin" channel, and each show or hide of the settings view.
class AdminViewModelTest : public GameTests::GameTest {
protected:
    AdminViewModelTest() {
        client = Content::Game::BrimlowGameClient::Instance().Get();
        admin =
            client->Messenger().Subscribe<AdminMessage>(AdminMessage::Channel, [this](const AdminMessage& m) {
                journal.push_back("message " + std::to_string(static_cast<int>(m.MessageType())));
                senders.push_back(m.Sender());
            });
        others = client->Messenger().Subscribe<AdminMessage>(
            [this](const AdminMessage&) { journal.push_back("default channel"); });
        settingsView = model->ShowOrHideAdminSettingsViewRequest().Subscribe([this](const auto& args) {
            auto visibility = std::dynamic_pointer_cast<Mvvm::VisibilityNotification>(args.context);
            journal.push_back(!visibility             ? "settings ?"
                              : visibility->Visible() ? "settings shown"
                                                      : "settings hidden");
        });
    }

    Content::Game::BrimlowGameClient* client = nullptr;
    /// Made with a messenger of its own: the messages still go out on the app-wide one.
    Mvvm::Messenger ownMessenger;
    std::shared_ptr<AdminViewModel> model = std::make_shared<AdminViewModel>(&ownMessenger);
    std::vector<std::string> journal;
    std::vector<const void*> senders;
    Mvvm::Subscription admin;
    Mvvm::Subscription others;
    Mvvm::Subscription settingsView;
};

TEST_F(AdminViewModelTest, ANewPanelShowsBothDisplaysAndSimulatesNoDevice) {
    AdminViewModel fresh;
    const auto& settings = *fresh.AdminSettings();
    EXPECT_TRUE(settings.ShowDebugView());
    EXPECT_TRUE(settings.ShowFPS());
    EXPECT_EQ(settings.SafeAreaSimDevice(), SimDevice::None);
    EXPECT_EQ(settings.SafeAreaSimDeviceText(), "None");
    // The settings on their own start with both displays off.
    Admin::AdminSettings bare;
    EXPECT_FALSE(bare.ShowDebugView());
    EXPECT_FALSE(bare.ShowFPS());
    EXPECT_EQ(bare.SafeAreaSimDeviceText(), "None");
}

// Each step moves the process-wide simulation and the name the panel shows on to the next device, and
// round to none; the settings notify both under their names.
TEST_F(AdminViewModelTest, TheSafeAreaStepGoesRoundTheDevices) {
    std::vector<std::string> changed;
    auto heard = model->AdminSettings()->SubscribePropertyChanged(
        [&](std::string_view name) { changed.push_back(std::string(name)); });
    const struct {
        SimDevice device;
        const char* text;
    } steps[] = {
        {SimDevice::iPhoneX, "iPhoneX"}, {SimDevice::iPhoneXsMax, "iPhoneXsMax"}, {SimDevice::None, "None"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        changed.clear();
        model->SafeAreaSimDeviceCommand().Execute();
        EXPECT_EQ(model->AdminSettings()->SafeAreaSimDevice(), step.device);
        EXPECT_EQ(model->AdminSettings()->SafeAreaSimDeviceText(), step.text);
        EXPECT_EQ(Widgets::SafeArea::Sim(), step.device);
        EXPECT_EQ(changed, (std::vector<std::string>{"SafeAreaSimDevice", "SafeAreaSimDeviceText"}));
    }
    EXPECT_TRUE(journal.empty());
}

// Every command publishes its own type on the "Admin" channel, with the view model as the sender; the
// colouring and test-play commands hide the settings view after the receivers have heard the message, the
// diorama commands leave it open.
TEST_F(AdminViewModelTest, EachCommandPublishesItsTypeAndHidesTheSettingsViewWhenItShould) {
    const struct {
        std::function<Mvvm::SimpleCommand<>&(AdminViewModel&)> command;
        AdminMessageType type;
        bool hides;
    } cases[] = {
        {&AdminViewModel::ColoringPlay_ColoringCompleteCommand,
         AdminMessageType::ColoringPlay_ColoringComplete, true},
        {&AdminViewModel::ColoringPlay_RechargeItemAllCommand, AdminMessageType::ColoringPlay_RechargeItemAll,
         true},
        {&AdminViewModel::ColoringPlay_DropItemAllCommand, AdminMessageType::ColoringPlay_DropItemAll, true},
        {&AdminViewModel::DioPlay_InitializeCommand, AdminMessageType::DioramaPlay_Initialize, false},
        {&AdminViewModel::DioPlay_OneNoticeCompleteCommand, AdminMessageType::DioramaPlay_OneNoticeComplete,
         false},
        {&AdminViewModel::DioPlay_AllNoticeCompleteCommand, AdminMessageType::DioramaPlay_AllNoticeComplete,
         false},
        {&AdminViewModel::DioPlay_NoEventAllCompleteCommand, AdminMessageType::DioramaPlay_NoEventAllComplete,
         false},
        {&AdminViewModel::DioTestPlay_PlayDioramaCompleteEventCommand,
         AdminMessageType::DioramaTestPlay_PlayDioramaCompleteEvent, true},
        {&AdminViewModel::DioTestPlay_playDioramaCompleteStateEventCommand,
         AdminMessageType::DioramaTestPlay_PlayDioramaCompleteStateEvent, true},
        {&AdminViewModel::DioTestPlay_playDioramaIncompleteStateEventCommand,
         AdminMessageType::DioramaTestPlay_PlayDioramaIncompleteStateEvent, true},
    };
    for (const auto& c : cases) {
        const int type = static_cast<int>(c.type);
        SCOPED_TRACE(type);
        journal.clear();
        senders.clear();
        c.command(*model).Execute();
        std::vector<std::string> expected = {"message " + std::to_string(type)};
        if (c.hides)
            expected.push_back("settings hidden");
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(senders, std::vector<const void*>{model.get()});
    }
}

TEST_F(AdminViewModelTest, TheViewCommandsAskToShowOrHideTheSettingsViewAndExitAsksToEndAdminMode) {
    int exits = 0;
    auto exit = model->AdminModeExitRequset().Subscribe([&](const auto&) { ++exits; });
    model->ShowAdminSettingsViewCommand().Execute();
    model->HideAdminSettingsViewCommand().Execute();
    EXPECT_EQ(journal, (std::vector<std::string>{"settings shown", "settings hidden"}));
    EXPECT_EQ(exits, 0);
    model->AdminModeExitCommand().Execute();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace DevPanelTests
