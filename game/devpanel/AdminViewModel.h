#pragma once

#include <memory>

#include "game/devpanel/AdminMessage.h"
#include "game/devpanel/AdminSettings.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/Notification.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Admin {

/// The developer panel's state and commands: the settings, the requests that show or hide the settings view
/// and end admin mode, the safe-area simulation step, and one command per admin message type, which
/// publishes that message on the app-wide messenger's "Admin" channel (whatever messenger this view model
/// was given). The colouring and the test-play diorama commands hide the settings view once the receivers
/// have acted; the diorama commands leave it open. Main thread only.
class AdminViewModel : public Mvvm::ViewModelBase {
public:
    AdminViewModel();
    explicit AdminViewModel(Mvvm::Messenger* messenger);

    const std::shared_ptr<Admin::AdminSettings>& AdminSettings() const { return adminSettings; }

    Mvvm::SimpleCommand<>& AdminModeExitCommand() { return adminModeExitCommand; }
    Mvvm::InteractionRequest<>& AdminModeExitRequset() { return adminModeExitRequset; }
    Mvvm::SimpleCommand<>& SafeAreaSimDeviceCommand() { return safeAreaSimDeviceCommand; }
    /// Carries a `Mvvm::VisibilityNotification`.
    Mvvm::InteractionRequest<Mvvm::Notification>& ShowOrHideAdminSettingsViewRequest() {
        return showOrHideAdminSettingsViewRequest;
    }
    Mvvm::SimpleCommand<>& ShowAdminSettingsViewCommand() { return showAdminSettingsViewCommand; }
    Mvvm::SimpleCommand<>& HideAdminSettingsViewCommand() { return hideAdminSettingsViewCommand; }

    Mvvm::SimpleCommand<>& ColoringPlay_ColoringCompleteCommand() {
        return coloringPlay_ColoringCompleteCommand;
    }
    Mvvm::SimpleCommand<>& ColoringPlay_RechargeItemAllCommand() {
        return coloringPlay_RechargeItemAllCommand;
    }
    Mvvm::SimpleCommand<>& ColoringPlay_DropItemAllCommand() { return coloringPlay_DropItemAllCommand; }
    Mvvm::SimpleCommand<>& DioPlay_InitializeCommand() { return dioPlay_InitializeCommand; }
    Mvvm::SimpleCommand<>& DioPlay_OneNoticeCompleteCommand() { return dioPlay_OneNoticeCompleteCommand; }
    Mvvm::SimpleCommand<>& DioPlay_AllNoticeCompleteCommand() { return dioPlay_AllNoticeCompleteCommand; }
    Mvvm::SimpleCommand<>& DioPlay_NoEventAllCompleteCommand() { return dioPlay_NoEventAllCompleteCommand; }
    Mvvm::SimpleCommand<>& DioTestPlay_PlayDioramaCompleteEventCommand() {
        return dioTestPlay_PlayDioramaCompleteEventCommand;
    }
    Mvvm::SimpleCommand<>& DioTestPlay_playDioramaCompleteStateEventCommand() {
        return dioTestPlay_playDioramaCompleteStateEventCommand;
    }
    Mvvm::SimpleCommand<>& DioTestPlay_playDioramaIncompleteStateEventCommand() {
        return dioTestPlay_playDioramaIncompleteStateEventCommand;
    }

private:
    /// Publishes the message of the type on the app-wide messenger's "Admin" channel.
    void Publish(AdminMessageType type);
    /// Publishes, then hides the settings view.
    void PublishAndHide(AdminMessageType type);
    /// `None`, `iPhoneX`, `iPhoneXsMax` and round again, into the safe-area setting and the settings.
    void StepSafeAreaSimDevice();

    std::shared_ptr<Admin::AdminSettings> adminSettings;
    Mvvm::InteractionRequest<> adminModeExitRequset;
    Mvvm::SimpleCommand<> adminModeExitCommand;
    Mvvm::SimpleCommand<> safeAreaSimDeviceCommand;
    Mvvm::InteractionRequest<Mvvm::Notification> showOrHideAdminSettingsViewRequest;
    Mvvm::SimpleCommand<> showAdminSettingsViewCommand;
    Mvvm::SimpleCommand<> hideAdminSettingsViewCommand;
    Mvvm::SimpleCommand<> coloringPlay_ColoringCompleteCommand;
    Mvvm::SimpleCommand<> coloringPlay_RechargeItemAllCommand;
    Mvvm::SimpleCommand<> coloringPlay_DropItemAllCommand;
    Mvvm::SimpleCommand<> dioPlay_InitializeCommand;
    Mvvm::SimpleCommand<> dioPlay_OneNoticeCompleteCommand;
    Mvvm::SimpleCommand<> dioPlay_AllNoticeCompleteCommand;
    Mvvm::SimpleCommand<> dioPlay_NoEventAllCompleteCommand;
    Mvvm::SimpleCommand<> dioTestPlay_PlayDioramaCompleteEventCommand;
    Mvvm::SimpleCommand<> dioTestPlay_playDioramaCompleteStateEventCommand;
    Mvvm::SimpleCommand<> dioTestPlay_playDioramaIncompleteStateEventCommand;
};

}  // namespace Admin
