#pragma once

#include "game/services/IAdvertOverlay.h"

namespace Content {

/// The advert overlay as the advert service sees it: the commercial window of the game client's window
/// manager. Installed for the advert service when the game library loads; without a window manager nothing
/// is shown.
class CommercialWindowOverlay : public Ads::IAdvertOverlay {
public:
    void ShowCommercialDialogWindow() override;
    void HideCommercialDialogWindow() override;
};

}  // namespace Content
