#pragma once

#include "game/ui/TutorialToolTipBombViewModel.h"
#include "game/ui/TutorialToolTipItemWindow.h"

namespace Content::Tutorial {

/// The bomb item's first-use tooltip.
class TutorialToolTipBombWindow : public TutorialToolTipItemWindowFor<TutorialToolTipBombViewModel> {};

}  // namespace Content::Tutorial
