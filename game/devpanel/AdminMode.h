#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/WindowManager.h"

namespace Widgets {
class Button;
}

namespace Admin {

class AdminWindow;

/// Opens the developer panel: the window manager of the panel's window, placed in a developer build's
/// scene. The window is loaded on the first open and kept; exiting admin mode removes this object, and
/// with it every way to open the panel again.
class AdminMode : public Engine::Component, public Mvvm::WindowManager {
public:
    /// The template a developer build places: this component on a canvas of its own, with its open button.
    static constexpr std::string_view TemplatePath = "Prefabs/GUI/Admin/AdminMode";

    /// The panel window's template. Design time.
    std::string adminWindowPath;
    /// The control whose click opens the panel. Design time.
    Engine::Ref<Widgets::Button> openAdminWindowButton;

    /// Places a copy of `TemplatePath` as an object kept across scene changes, drawn over every screen;
    /// null (with an error line) when the template cannot be had.
    static AdminMode* PlaceInScene();

    /// Loads the window when there is none yet (nothing without a view locator or a window template), then
    /// creates and shows it unless it is visible already.
    void OpenAdminWindow();

    /// The loaded window; empty before the first open.
    Admin::AdminWindow* AdminWindow() const { return adminWindow.Get(); }

    Engine::Transform* GetWindowRoot() const override { return GetTransform(); }

    /// Connects the open button's click to `OpenAdminWindow`.
    void Awake() override;
    /// Reads "adminWindowPath" and "openAdminWindowButton" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Admin::AdminWindow> adminWindow;
};

}  // namespace Admin
