#pragma once

#include "game/ui/TutorialToolTipItemViewModel.h"

/// The bomb item's first-use tooltip: closing it sets `BombToolTipCompleted`.
class TutorialToolTipBombViewModel : public TutorialToolTipItemViewModel {
public:
    TutorialToolTipBombViewModel();
    explicit TutorialToolTipBombViewModel(Mvvm::Messenger* messenger);

protected:
    void SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) override;
    void SendShownEvent() override;
};
