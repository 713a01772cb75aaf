/*
 * Keeps the colouring guide's page state and carries out its closing. A page turn arrives in
 * OnPageChanged, which updates the two button flags first and only then decides whether to report
 * the page to analytics. Completion can come from the bound command or from OnClickClose; both set
 * the same stored flag, but only OnClickClose runs the opener's callback.
 */
#include "game/ui/TutorialToolTipColoringViewModel.h"

#include <exception>

#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataService.h"
#include "game/services/AnalyticsManager.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

TutorialToolTipColoringViewModel::TutorialToolTipColoringViewModel()
    : TutorialToolTipColoringViewModel(nullptr) {}

TutorialToolTipColoringViewModel::TutorialToolTipColoringViewModel(Mvvm::Messenger* messenger)
    : Mvvm::ViewModelBase(messenger),
      completeCommand([this] { OnCompleteCommand(); }),
      gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Content::Service::GameDataService>()) {
}

void TutorialToolTipColoringViewModel::SetClickClose(CloseAction value) {
    clickClose = std::move(value);
    // Raised after the assignment, so a listener that reads ClickClose back gets the new callback.
    RaisePropertyChanged("ClickClose");
}

void TutorialToolTipColoringViewModel::SetToolTipCompleted() {
    if (gameDataService && gameDataService->GetTutorialGameData())
        gameDataService->GetTutorialGameData()->SetColoringToolTipCompleted(true);
}

void TutorialToolTipColoringViewModel::OnCompleteCommand() {
    SetToolTipCompleted();
    closeRequest.Raise();
}

void TutorialToolTipColoringViewModel::OnClickClose() {
    // One try covers both steps: if setting the flag throws, the callback does not run. The caller
    // still gets a normal return and can go on to hide the window.
    try {
        SetToolTipCompleted();
        // A copy: the callback may open the tooltip again and replace it.
        if (CloseAction action = clickClose)
            action();
    } catch (...) {
        Mvvm::LogManager::GetLogger<TutorialToolTipColoringViewModel>().Error(
            "The colouring tooltip's close failed: " + Mvvm::Detail::DescribeError(std::current_exception()));
    }
}

void TutorialToolTipColoringViewModel::OnPageChanged(int pageIndex) {
    // Pages count from 0: page 2 shows next and hides complete, page 3 does the reverse. This
    // comes before the early returns, so the buttons are right even when no event is sent.
    SetCompleteBtnVisible(pageIndex == LastPageIndex);
    SetNextBtnVisible(pageIndex != LastPageIndex);
    auto client = Content::Game::BrimlowGameClient::Instance();
    if (!client || !client->GameDataService() || !client->GameDataService()->GetTutorialGameData() ||
        client->GameDataService()->GetTutorialGameData()->TutorialCompleted())
        return;
    auto analytics = Analytics::AnalyticsManager::Instance();
    if (!analytics)
        return;
    // Index 0 sends event 01 and index 3 sends event 04. An index outside 0 to 3 sends nothing.
    switch (pageIndex) {
        case 0:
            analytics->Funnel_Event_TutoToolTipColoring_01();
            break;
        case 1:
            analytics->Funnel_Event_TutoToolTipColoring_02();
            break;
        case 2:
            analytics->Funnel_Event_TutoToolTipColoring_03();
            break;
        case 3:
            analytics->Funnel_Event_TutoToolTipColoring_04();
            break;
        default:
            break;
    }
}
