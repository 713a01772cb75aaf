/*
 * Fills in the two steps the shared item tooltip view model leaves open: which flag closing sets
 * and which event a showing sends.
 */
#include "game/ui/TutorialToolTipHintViewModel.h"

#include "game/data/TutorialGameData.h"
#include "game/services/AnalyticsManager.h"

TutorialToolTipHintViewModel::TutorialToolTipHintViewModel() : TutorialToolTipHintViewModel(nullptr) {}

TutorialToolTipHintViewModel::TutorialToolTipHintViewModel(Mvvm::Messenger* messenger)
    : TutorialToolTipItemViewModel(messenger) {}

void TutorialToolTipHintViewModel::SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) {
    tutorial.SetHintToolTipCompleted(true);
}

void TutorialToolTipHintViewModel::SendShownEvent() {
    // Without an analytics manager the showing goes unreported.
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Funnel_Event_TutoToolTip_HintItem_01();
}
