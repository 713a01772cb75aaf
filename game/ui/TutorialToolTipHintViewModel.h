#pragma once

#include "game/ui/TutorialToolTipItemViewModel.h"

/// The hint item's first-use tooltip: closing it sets `HintToolTipCompleted`.
class TutorialToolTipHintViewModel : public TutorialToolTipItemViewModel {
public:
    TutorialToolTipHintViewModel();
    explicit TutorialToolTipHintViewModel(Mvvm::Messenger* messenger);

protected:
    void SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) override;
    void SendShownEvent() override;
};
