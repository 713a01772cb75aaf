#pragma once

namespace Ads {

/// The window the advert service puts over the screen while it looks for an advert to show. The UI shell
/// implements it over the window manager and installs where to find it when the game library loads; while
/// nothing is installed, or it answers none, no window is shown.
class IAdvertOverlay {
public:
    /// Where the current overlay is found; may answer null.
    using Source = IAdvertOverlay* (*)();

    virtual ~IAdvertOverlay() = default;

    virtual void ShowCommercialDialogWindow() = 0;
    virtual void HideCommercialDialogWindow() = 0;

    /// The overlay to use now; null when none is installed or it answers none.
    static IAdvertOverlay* Current();
    /// Replaces where `Current` looks; returns where it looked before.
    static Source Install(Source source);
};

}  // namespace Ads
