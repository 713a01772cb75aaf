/*
 * Follows one rewarded advert from SDK initialisation to its display, with a fake SDK in place of
 * the real one. The overlay window must go up on the show call, and come down once the advert
 * itself is shown.
 */
#include "game/ui/CommercialWindowOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/services/AdMediationManager.h"
#include "game/ui/LoadingWindow.h"
#include "platform/sdk/FakeAds.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::BrimlowGUIManager;

class CommercialWindowOverlayTest : public GameTests::GuiTest {
protected:
    Content::Common::LoadingWindow* Overlay() {
        return dynamic_cast<Content::Common::LoadingWindow*>(
            gui->GetWindowByTemplateName(BrimlowGUIManager::TemplatePath_CommercialWindow));
    }

    std::shared_ptr<Sdk::FakeAds> ads = std::make_shared<Sdk::FakeAds>();
    // Declared after ads because members are initialised in order and this one takes that pointer.
    Sdk::ScopedAdsSdk adsScope{ads};
};

TEST_F(CommercialWindowOverlayTest, AnAdvertShowPutsTheCommercialWindowUpUntilItLooksForTheAdvert) {
    ASSERT_NE(Ads::IAdvertOverlay::Current(), nullptr) << "installed when the game library loads";
    auto& manager = *Ads::AdMediationManager::Instance();
    manager.Initialize();
    ASSERT_TRUE(ads->CompleteInitialization());
    Tick();
    ads->Ads().front()->ReportLoaded();
    Tick();

    manager.ShowRewaredAd([](Ads::AdMediationManager::RewardedAdShowResult) {}, "ItemCharge_Bomb");
    ASSERT_NE(Overlay(), nullptr);
    // After 10 ticks only the overlay is up; by 30 the advert has been shown once and the overlay
    // is gone.
    Tick(10);
    EXPECT_TRUE(Overlay()->Visibility());
    EXPECT_EQ(ads->Ads().front()->ShowCount(), 0);
    Tick(20);
    EXPECT_EQ(ads->Ads().front()->ShowCount(), 1);
    EXPECT_FALSE(Overlay()->Visibility());
}

}  // namespace
