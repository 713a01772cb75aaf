/*
 * Works out the safe rect of a screen, whole or as on a simulated device, and writes it as anchors
 * on the object's rect transform. The simulated device is one process-wide value, which reaches
 * each instance through the Refresh it runs when enabled and on every update.
 */
#include "platform/widgets/SafeArea.h"

#include "platform/base/ResetRegistry.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"

REGISTER_COMPONENT(Widgets::SafeArea)

namespace Widgets {
namespace {

SafeArea::SimDevice simDevice = SafeArea::SimDevice::None;

void ResetSim() {
    simDevice = SafeArea::SimDevice::None;
}

// The comma expression exists to run the registration while statics are initialised; the value
// itself is not read.
[[maybe_unused]] const bool resetAdded = (Base::ResetRegistry::Add(&ResetSim), true);

/// A device's safe area as fractions of its screen, from the lower-left corner, held upright and on its side.
struct DeviceSafeArea {
    Engine::Rect portrait;
    Engine::Rect landscape;
};

// The devices' published screen sizes and insets in pixels: the sensor housing above (or beside) the
// content and the home indicator below it.
constexpr DeviceSafeArea IPhoneX{
    Engine::Rect(0.0f, 102.0f / 2436.0f, 1.0f, 2202.0f / 2436.0f),
    Engine::Rect(132.0f / 2436.0f, 63.0f / 1125.0f, 2172.0f / 2436.0f, 1062.0f / 1125.0f),
};
// Upright, 102 + 2454 = 2556 of 2688 leaves 132 pixels free at the top. On its side, 132 stay free
// at both ends and 63 at the bottom.
constexpr DeviceSafeArea IPhoneXsMax{
    Engine::Rect(0.0f, 102.0f / 2688.0f, 1.0f, 2454.0f / 2688.0f),
    Engine::Rect(132.0f / 2688.0f, 63.0f / 1242.0f, 2424.0f / 2688.0f, 1179.0f / 1242.0f),
};

}  // namespace

SafeArea::SimDevice SafeArea::Sim() {
    return simDevice;
}

void SafeArea::SetSim(SimDevice device) {
    simDevice = device;
}

std::string_view SafeArea::SimDeviceName(SimDevice device) {
    switch (device) {
        case SimDevice::iPhoneX:
            return "iPhoneX";
        case SimDevice::iPhoneXsMax:
            return "iPhoneXsMax";
        case SimDevice::None:
            break;
    }
    return "None";
}

Engine::Rect SafeArea::SafeRect(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    const DeviceSafeArea* device = simDevice == SimDevice::iPhoneX       ? &IPhoneX
                                   : simDevice == SimDevice::iPhoneXsMax ? &IPhoneXsMax
                                                                         : nullptr;
    if (!device)
        return Engine::Rect(0.0f, 0.0f, w, h);
    const Engine::Rect& f = screenHeight >= screenWidth ? device->portrait : device->landscape;
    // Fractions fit any resolution: iPhoneX on a screen 1218 high gives a bottom edge of 51 and a
    // height of 1101.
    return Engine::Rect(f.x * w, f.y * h, f.width * w, f.height * h);
}

void SafeArea::Refresh() {
    const int w = Engine::Screen::Width();
    const int h = Engine::Screen::Height();
    if (w <= 0 || h <= 0)
        return;
    const Engine::Rect safe = SafeRect(w, h);
    // The stored size starts at -1, so the first call with a real screen always gets past this.
    if (w == screenWidth_ && h == screenHeight_ && safe == applied_)
        return;
    Engine::RectTransform* rect = GetGameObject()->GetRectTransform();
    // Returns before anything is stored, so a later call tries again.
    if (!rect)
        return;
    screenWidth_ = w;
    screenHeight_ = h;
    applied_ = safe;
    rect->SetAnchorMin(
        Engine::Vector2(safe.XMin() / static_cast<float>(w), safe.YMin() / static_cast<float>(h)));
    rect->SetAnchorMax(
        Engine::Vector2(safe.XMax() / static_cast<float>(w), safe.YMax() / static_cast<float>(h)));
}

}  // namespace Widgets
