#include "platform/widgets/SafeArea.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/ResetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Canvas.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::Rect;
using SimDevice = Widgets::SafeArea::SimDevice;

class SafeAreaTest : public TestSupport::EngineTest {
protected:
    ~SafeAreaTest() override { Engine::Screen::SetSize(540, 960); }
};

// The simulated safe areas, upright and on their side, as pixels of the device's own screen.
TEST_F(SafeAreaTest, EachSimulatedDeviceLeavesItsInsetsFree) {
    struct Case {
        SimDevice device;
        const char* name;
        int width, height;
        Rect safe;
    };
    const Case cases[] = {
        {SimDevice::None, "None", 1080, 1920, Rect(0, 0, 1080, 1920)},
        {SimDevice::None, "None", 1920, 1080, Rect(0, 0, 1920, 1080)},
        {SimDevice::iPhoneX, "iPhoneX", 1125, 2436, Rect(0, 102, 1125, 2202)},
        {SimDevice::iPhoneX, "iPhoneX", 2436, 1125, Rect(132, 63, 2172, 1062)},
        {SimDevice::iPhoneXsMax, "iPhoneXsMax", 1242, 2688, Rect(0, 102, 1242, 2454)},
        {SimDevice::iPhoneXsMax, "iPhoneXsMax", 2688, 1242, Rect(132, 63, 2424, 1179)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        Widgets::SafeArea::SetSim(c.device);
        EXPECT_EQ(Widgets::SafeArea::SimDeviceName(c.device), c.name);
        const Rect safe = Widgets::SafeArea::SafeRect(c.width, c.height);
        EXPECT_NEAR(safe.x, c.safe.x, 0.01f);
        EXPECT_NEAR(safe.y, c.safe.y, 0.01f);
        EXPECT_NEAR(safe.width, c.safe.width, 0.01f);
        EXPECT_NEAR(safe.height, c.safe.height, 0.01f);
    }
}

// A safe area under a canvas takes the safe area as its anchors and follows a change of the simulation or
// of the screen in the next frame; the simulation is process-wide and back to none after the test.
TEST_F(SafeAreaTest, TheRectFollowsTheSimulationAndTheScreen) {
    Engine::Screen::SetSize(1125, 2436);
    auto* canvas = Engine::GameObject::Create("Canvas", nullptr, Engine::GameObject::TransformKind::Rect);
    canvas->AddComponent<Widgets::Canvas>();
    auto* area = Engine::GameObject::Create("SafeArea", canvas->GetTransform(),
                                            Engine::GameObject::TransformKind::Rect);
    area->AddComponent<Widgets::SafeArea>();
    Engine::RectTransform* rect = area->GetRectTransform();
    Tick();
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1, 1));

    Widgets::SafeArea::SetSim(SimDevice::iPhoneX);
    Tick();
    EXPECT_NEAR(rect->AnchorMin().y, 102.0f / 2436.0f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().y, 2304.0f / 2436.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1.0f);

    Engine::Screen::SetSize(2436, 1125);
    Tick();
    EXPECT_NEAR(rect->AnchorMin().x, 132.0f / 2436.0f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMax().x, 2304.0f / 2436.0f, 1e-5f);
    EXPECT_NEAR(rect->AnchorMin().y, 63.0f / 1125.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1.0f);

    Widgets::SafeArea::SetSim(SimDevice::None);
    Tick();
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1, 1));
}

// Tests put the process-wide state back between cases: the simulation is part of it.
TEST_F(SafeAreaTest, TheResetBetweenTestsEndsTheSimulation) {
    Widgets::SafeArea::SetSim(SimDevice::iPhoneXsMax);
    Base::ResetRegistry::ResetAll();
    EXPECT_EQ(Widgets::SafeArea::Sim(), SimDevice::None);
}

}  // namespace
