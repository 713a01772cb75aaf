#pragma once

#include <string>
#include <utility>

#include "platform/mvvm/ObservableObject.h"
#include "platform/widgets/SafeArea.h"

namespace Admin {

/// The developer panel's switches: whether the debug overlay and its frame-rate display show, and which
/// device's safe area is simulated with the name the panel shows for it. Each setter raises property-changed
/// under the property's name when the value changes.
class AdminSettings : public Mvvm::ObservableObject {
public:
    using SimDevice = Widgets::SafeArea::SimDevice;

    /// Both displays off, no simulated device, named "None".
    AdminSettings();

    bool ShowDebugView() const { return showDebugView; }
    void SetShowDebugView(bool value) { Set(showDebugView, value, "ShowDebugView"); }
    bool ShowFPS() const { return showFPS; }
    void SetShowFPS(bool value) { Set(showFPS, value, "ShowFPS"); }
    SimDevice SafeAreaSimDevice() const { return safeAreaSimDevice; }
    void SetSafeAreaSimDevice(SimDevice value) { Set(safeAreaSimDevice, value, "SafeAreaSimDevice"); }
    const std::string& SafeAreaSimDeviceText() const { return safeAreaSimDeviceText; }
    void SetSafeAreaSimDeviceText(std::string value) {
        Set(safeAreaSimDeviceText, std::move(value), "SafeAreaSimDeviceText");
    }

private:
    bool showDebugView = false;
    bool showFPS = false;
    SimDevice safeAreaSimDevice = SimDevice::None;
    std::string safeAreaSimDeviceText;
};

}  // namespace Admin
