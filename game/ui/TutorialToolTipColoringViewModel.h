#pragma once

#include <functional>
#include <memory>

#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Service {
class GameDataService;
}

/// The colouring guide's view model: which of its two page buttons shows (complete on the last of the four
/// pages, next on the others), the page's funnel event while the main tutorial runs, and closing, which
/// sets the colouring tooltip's flag and runs the opener's close callback. The window manager makes one and
/// reuses it for every showing.
class TutorialToolTipColoringViewModel : public Mvvm::ViewModelBase {
public:
    using CloseAction = std::function<void()>;

    static constexpr int LastPageIndex = 3;

    TutorialToolTipColoringViewModel();
    explicit TutorialToolTipColoringViewModel(Mvvm::Messenger* messenger);

    Mvvm::SimpleCommand<>& CompleteCommand() { return completeCommand; }
    /// Raised by the complete command; nothing listens to it.
    Mvvm::InteractionRequest<>& CloseRequest() { return closeRequest; }

    bool CompleteBtnVisible() const { return completeBtnVisible; }
    void SetCompleteBtnVisible(bool value) { Set(completeBtnVisible, value, "CompleteBtnVisible"); }
    bool NextBtnVisible() const { return nextBtnVisible; }
    void SetNextBtnVisible(bool value) { Set(nextBtnVisible, value, "NextBtnVisible"); }
    const CloseAction& ClickClose() const { return clickClose; }
    /// The opener's close callback; a later opening replaces it.
    void SetClickClose(CloseAction value);

    /// Sets the flag and raises `CloseRequest`.
    void OnCompleteCommand();
    /// Sets the flag, then runs the close callback. A failure of either is logged and goes no further.
    void OnClickClose();
    /// The page buttons for the page, and its funnel event while the main tutorial is not completed.
    void OnPageChanged(int pageIndex);

private:
    /// Sets `ColoringToolTipCompleted`; nothing without tutorial data.
    void SetToolTipCompleted();

    Mvvm::SimpleCommand<> completeCommand;
    Mvvm::InteractionRequest<> closeRequest;
    bool completeBtnVisible = false;
    bool nextBtnVisible = true;
    CloseAction clickClose;
    std::shared_ptr<Content::Service::GameDataService> gameDataService;
};
