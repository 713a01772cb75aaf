/*
 * Turns the developer panel's buttons into effects. Each command is a lambda over this object that
 * raises a request for the window, publishes a message to the game's screens or steps the
 * safe-area setting. Commands that publish and close reuse the hide command, so closing takes the
 * same route however it is asked for.
 */
#include "game/devpanel/AdminViewModel.h"

#include <memory>

#include "game/core/BrimlowGameClient.h"
#include "platform/mvvm/views/VisibilityNotification.h"

namespace Admin {

AdminViewModel::AdminViewModel() : AdminViewModel(nullptr) {}

// The lambdas capture `this`, so the object must stay at its address for as long as a command can
// run.
AdminViewModel::AdminViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      adminSettings(std::make_shared<Admin::AdminSettings>()),
      adminModeExitCommand([this] { adminModeExitRequset.Raise(); }),
      safeAreaSimDeviceCommand([this] { StepSafeAreaSimDevice(); }),
      showAdminSettingsViewCommand([this] {
          // Showing and hiding share one request and differ only in this flag, so the window needs
          // a single handler for both.
          showOrHideAdminSettingsViewRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(true));
      }),
      hideAdminSettingsViewCommand([this] {
          showOrHideAdminSettingsViewRequest.Raise(std::make_shared<Mvvm::VisibilityNotification>(false));
      }),
      coloringPlay_ColoringCompleteCommand(
          [this] { PublishAndHide(AdminMessageType::ColoringPlay_ColoringComplete); }),
      coloringPlay_RechargeItemAllCommand(
          [this] { PublishAndHide(AdminMessageType::ColoringPlay_RechargeItemAll); }),
      coloringPlay_DropItemAllCommand([this] { PublishAndHide(AdminMessageType::ColoringPlay_DropItemAll); }),
      dioPlay_InitializeCommand([this] { Publish(AdminMessageType::DioramaPlay_Initialize); }),
      dioPlay_OneNoticeCompleteCommand([this] { Publish(AdminMessageType::DioramaPlay_OneNoticeComplete); }),
      dioPlay_AllNoticeCompleteCommand([this] { Publish(AdminMessageType::DioramaPlay_AllNoticeComplete); }),
      dioPlay_NoEventAllCompleteCommand(
          [this] { Publish(AdminMessageType::DioramaPlay_NoEventAllComplete); }),
      dioTestPlay_PlayDioramaCompleteEventCommand(
          [this] { PublishAndHide(AdminMessageType::DioramaTestPlay_PlayDioramaCompleteEvent); }),
      dioTestPlay_playDioramaCompleteStateEventCommand(
          [this] { PublishAndHide(AdminMessageType::DioramaTestPlay_PlayDioramaCompleteStateEvent); }),
      dioTestPlay_playDioramaIncompleteStateEventCommand(
          [this] { PublishAndHide(AdminMessageType::DioramaTestPlay_PlayDioramaIncompleteStateEvent); }) {
    // Set before a view can bind to the settings, so the first value that a binding reads is
    // already true.
    adminSettings->SetShowDebugView(true);
    adminSettings->SetShowFPS(true);
}

// Without a game client the message is dropped, and `PublishAndHide` still goes on to hide the
// view.
void AdminViewModel::Publish(AdminMessageType type) {
    // The screens listen on the app-wide messenger, not on the one this view model was made with.
    if (auto* client = Content::Game::BrimlowGameClient::Instance().Get())
        client->Messenger().Publish(AdminMessage::Channel, AdminMessage(this, type));
}

void AdminViewModel::PublishAndHide(AdminMessageType type) {
    Publish(type);
    hideAdminSettingsViewCommand.Execute();
}

void AdminViewModel::StepSafeAreaSimDevice() {
    using SimDevice = Admin::AdminSettings::SimDevice;
    // The step starts from the stored setting. Any value other than `None` and `iPhoneX` leads
    // back to `None`, which closes the cycle.
    const SimDevice next = adminSettings->SafeAreaSimDevice() == SimDevice::None      ? SimDevice::iPhoneX
                           : adminSettings->SafeAreaSimDevice() == SimDevice::iPhoneX ? SimDevice::iPhoneXsMax
                                                                                      : SimDevice::None;
    // The setting, the safe area and the label text change together; leaving one out would make
    // the button continue from, or show, another device than the simulated one.
    adminSettings->SetSafeAreaSimDevice(next);
    Widgets::SafeArea::SetSim(next);
    adminSettings->SetSafeAreaSimDeviceText(std::string(Widgets::SafeArea::SimDeviceName(next)));
}

}  // namespace Admin
