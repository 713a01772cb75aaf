#pragma once

#include <functional>
#include <memory>

#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::GameData {
class TutorialGameData;
}
namespace Content::Service {
class GameDataService;
}

/// What the bomb, hint and magic tooltips' view models share: closing sets the item's tooltip flag and then
/// runs the opener's close callback (the item's first-use reward), and every showing sends the item's
/// funnel event. Each item's view model says which flag and which event.
class TutorialToolTipItemViewModel : public Mvvm::ViewModelBase {
public:
    using CloseAction = std::function<void()>;

    explicit TutorialToolTipItemViewModel(Mvvm::Messenger* messenger);

    /// Sets the flag and raises `CloseRequest`; no window binds it.
    Mvvm::SimpleCommand<>& CloseCommand() { return closeCommand; }
    Mvvm::InteractionRequest<>& CloseRequest() { return closeRequest; }
    const CloseAction& ClickClose() const { return clickClose; }
    /// The opener's close callback.
    void SetClickClose(CloseAction value);

    void OnCloseCommand();
    /// Sets the flag, then runs the close callback. A failure of either is logged and goes no further.
    void OnClickClose();
    /// Becoming visible sends the item's funnel event.
    void OnVisibleChanged(bool visible);

protected:
    /// Sets the item's flag.
    virtual void SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) = 0;
    /// Sends the item's "shown" funnel event.
    virtual void SendShownEvent() = 0;

private:
    void CompleteToolTip();

    Mvvm::SimpleCommand<> closeCommand;
    Mvvm::InteractionRequest<> closeRequest;
    CloseAction clickClose;
    std::shared_ptr<Content::Service::GameDataService> gameDataService;
};
