/*
 * Fills in the two steps that differ for the bomb item: which completed flag is set and which
 * shown event is sent.
 */
#include "game/ui/TutorialToolTipBombViewModel.h"

#include "game/data/TutorialGameData.h"
#include "game/services/AnalyticsManager.h"

// Delegates with a null messenger.
TutorialToolTipBombViewModel::TutorialToolTipBombViewModel() : TutorialToolTipBombViewModel(nullptr) {}

TutorialToolTipBombViewModel::TutorialToolTipBombViewModel(Mvvm::Messenger* messenger)
    : TutorialToolTipItemViewModel(messenger) {}

void TutorialToolTipBombViewModel::SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) {
    tutorial.SetBombToolTipCompleted(true);
}

void TutorialToolTipBombViewModel::SendShownEvent() {
    // Without an analytics instance the event is simply skipped.
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Funnel_Event_TutoToolTip_ItemBomb_01();
}
