#pragma once

#include "game/ui/TutorialToolTipHintViewModel.h"
#include "game/ui/TutorialToolTipItemWindow.h"

namespace Content::Tutorial {

/// The hint item's first-use tooltip.
class TutorialToolTipHintWindow : public TutorialToolTipItemWindowFor<TutorialToolTipHintViewModel> {};

}  // namespace Content::Tutorial
