/*
 * Compares the window that a simulated rewarded advert opens with the stored picture
 * "simulated_advert". The fixture installs the canvas pass that draws widgets, and the test loads
 * an advert, shows it and renders a frame.
 */
#include <gtest/gtest.h>

#include "platform/engine/Settings.h"
#include "platform/render/WidgetCanvasPass.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/sdk/DesktopRewardedAd.h"
#include "platform/sdk/SimulatedAdvertWindow.h"
#include "tests/platform/render/RenderFixture.h"

namespace RenderTests {
namespace {

class SimulatedAdvertScreenshotTest : public RenderTest {
protected:
    SimulatedAdvertScreenshotTest() : RenderTest(270, 480) {
        renderer->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
    }
};

TEST_F(SimulatedAdvertScreenshotTest, TheAdvertWindowSaysPlainlyThatItIsASimulation) {
    MakeOrthographicCamera(Engine::Vector3(0, 0, 0), 1.0f, Engine::Color(0.55f, 0.78f, 0.93f, 1.0f));
    auto ad = std::make_shared<Sdk::DesktopRewardedAd>("brimlow-rewarded-item-recharge");
    // The zero delay is set before LoadAd(), so the single Tick() below is enough to finish the
    // load that Show() needs.
    Engine::Settings::Set(Sdk::DesktopAds::LoadDelaySetting, "0");
    ad->LoadAd({});
    Tick();
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    EXPECT_TRUE(MatchesReference(RenderFrame(), "simulated_advert"));
}

}  // namespace
}  // namespace RenderTests
