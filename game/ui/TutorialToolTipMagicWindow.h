#pragma once

#include "game/ui/TutorialToolTipItemWindow.h"
#include "game/ui/TutorialToolTipMagicViewModel.h"

namespace Content::Tutorial {

/// The magic item's first-use tooltip.
class TutorialToolTipMagicWindow : public TutorialToolTipItemWindowFor<TutorialToolTipMagicViewModel> {};

}  // namespace Content::Tutorial
