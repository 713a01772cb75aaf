/*
 * Starts the settings with a device text that matches the device.
 */
#include "game/devpanel/AdminSettings.h"

namespace Admin {

// Reads `safeAreaSimDevice`, which must stay declared before the text.
AdminSettings::AdminSettings() : safeAreaSimDeviceText(Widgets::SafeArea::SimDeviceName(safeAreaSimDevice)) {}

}  // namespace Admin
