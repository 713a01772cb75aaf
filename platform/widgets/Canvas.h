#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Widgets {

/// The root of a tree of widgets drawn over the screen. A root canvas (no enabled canvas above it) covers
/// the screen: it sits at the screen's centre, its rect is the screen in canvas units and its scale is its
/// scaler's factor (1 without a scaler), so world space under it is screen pixels. A canvas under another
/// canvas is laid out by its rect transform like any widget. Canvases draw in hierarchy order.
class Canvas : public Engine::Component {
public:
    bool IsRootCanvas() const;
    /// Screen pixels per canvas unit (the root canvas's scale).
    float ScaleFactor() const;

    /// Places a root canvas over the screen again when the screen or its scale changed since the last call.
    void UpdateLayout();

    /// The active, enabled root canvases of the loaded scenes, in hierarchy order, laid out for the screen.
    static std::vector<Canvas*> RootCanvases();

    void OnEnable() override { UpdateLayout(); }
    void LateUpdate() override { UpdateLayout(); }

private:
    int laidOutWidth_ = -1;
    int laidOutHeight_ = -1;
    float laidOutScale_ = 0.0f;
};

}  // namespace Widgets
