#pragma once

#include "game/ui/TutorialToolTipItemViewModel.h"

/// The magic item's first-use tooltip: closing it sets `MagicToolTipCompleted`.
class TutorialToolTipMagicViewModel : public TutorialToolTipItemViewModel {
public:
    TutorialToolTipMagicViewModel();
    explicit TutorialToolTipMagicViewModel(Mvvm::Messenger* messenger);

protected:
    void SetToolTipCompleted(Content::GameData::TutorialGameData& tutorial) override;
    void SendShownEvent() override;
};
