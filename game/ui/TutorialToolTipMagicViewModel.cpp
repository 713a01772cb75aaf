/*
 * Fills in the two steps the shared item tooltip view model leaves open: which flag closing sets
 * and which event a showing sends.
 */
#include "game/ui/TutorialToolTipMagicViewModel.h"

#include "game/data/TutorialGameData.h"
#include "game/services/AnalyticsManager.h"

TutorialToolTipMagicViewModel::TutorialToolTipMagicViewModel() : TutorialToolTipMagicViewModel(nullptr) {}

TutorialToolTipMagicViewModel::TutorialToolTipMagicViewModel(Mvvm::Messenger* messenger)
    : TutorialToolTipItemViewModel(messenger) {}

void TutorialToolTipMagicViewModel::SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) {
    tutorial.SetMagicToolTipCompleted(true);
}

void TutorialToolTipMagicViewModel::SendShownEvent() {
    // Without an analytics manager the showing goes unreported.
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Funnel_Event_TutoToolTip_MagicItem_01();
}
