/*
 * Connects the advert service to the game's own commercial window: a factory is installed during
 * static initialisation, and each show or hide call looks up the window manager afresh, so a
 * missing client or manager makes the call do nothing.
 */
#include "game/ui/CommercialWindowOverlay.h"

#include "game/core/BrimlowGameClient.h"
#include "game/ui/BrimlowGUIManager.h"

namespace Content {
namespace {

const bool installed = [] {
    // The overlay is built when the factory first runs; later runs return that same object.
    Ads::IAdvertOverlay::Install([]() -> Ads::IAdvertOverlay* {
        static CommercialWindowOverlay overlay;
        return &overlay;
    });
    return true;
}();

BrimlowGUIManager* GUIManager() {
    auto client = Game::BrimlowGameClient::Instance();
    return client ? client->GUIManager().Get() : nullptr;
}

}  // namespace

void CommercialWindowOverlay::ShowCommercialDialogWindow() {
    if (BrimlowGUIManager* manager = GUIManager())
        manager->ShowCommercialDialogWindow();
}

void CommercialWindowOverlay::HideCommercialDialogWindow() {
    if (BrimlowGUIManager* manager = GUIManager())
        manager->HideCommercialDialogWindow();
}

}  // namespace Content
