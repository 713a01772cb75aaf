/*
 * Runs the closing and showing steps common to the item tooltips, calling down to the derived
 * class for the item's own flag and event. Both closing routes go through CompleteToolTip.
 */
#include "game/ui/TutorialToolTipItemViewModel.h"

#include <exception>

#include "game/data/GameDataService.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

TutorialToolTipItemViewModel::TutorialToolTipItemViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      closeCommand([this] { OnCloseCommand(); }),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Content::Service::GameDataService>()) {
}

void TutorialToolTipItemViewModel::SetClickClose(CloseAction value) {
    clickClose = std::move(value);
    RaisePropertyChanged("ClickClose");
}

void TutorialToolTipItemViewModel::CompleteToolTip() {
    // The derived class is called only when tutorial data exists, so its override needs no null
    // check.
    if (gameDataService && gameDataService->GetTutorialGameData())
        SetToolTipCompleted(*gameDataService->GetTutorialGameData());
}

void TutorialToolTipItemViewModel::OnCloseCommand() {
    CompleteToolTip();
    closeRequest.Raise();
}

void TutorialToolTipItemViewModel::OnClickClose() {
    try {
        CompleteToolTip();
        // The local copy keeps the callback alive while it runs, even if it calls SetClickClose
        // itself.
        if (CloseAction action = clickClose)
            action();
    } catch (...) {
        Mvvm::LogManager::GetLogger<TutorialToolTipItemViewModel>().Error(
            "The item tooltip's close failed: " + Mvvm::Detail::DescribeError(std::current_exception()));
    }
}

void TutorialToolTipItemViewModel::OnVisibleChanged(bool visible) {
    // Hiding is reported here too and sends nothing.
    if (visible)
        SendShownEvent();
}
