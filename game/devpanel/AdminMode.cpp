/*
 * Places the developer panel's opener in the scene and opens the panel's window from its button.
 * `Awake` connects the button, and a click reaches `OpenAdminWindow`, which loads the window if
 * there is none and shows it.
 */
#include "game/devpanel/AdminMode.h"

#include "game/devpanel/AdminWindow.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "platform/widgets/Button.h"

REGISTER_COMPONENT(Admin::AdminMode)

namespace Admin {

AdminMode* AdminMode::PlaceInScene() {
    auto source = Engine::Resources::Load(std::string(TemplatePath));
    Engine::GameObject* placed = source ? Engine::Instantiate(source) : nullptr;
    AdminMode* mode = placed ? placed->GetComponent<AdminMode>() : nullptr;
    // Covers a template that does not load, a copy that was not made and a copy without the
    // component; only the last leaves an object to destroy.
    if (!mode) {
        Base::Log::Error("No developer panel: " + std::string(TemplatePath) + " holds no AdminMode");
        if (placed)
            Engine::Object::Destroy(placed);
        return nullptr;
    }
    // The scene of kept objects draws after every other, so the panel lies over every screen.
    Engine::SceneManager::DontDestroyOnLoad(placed);
    return mode;
}

void AdminMode::OpenAdminWindow() {
    // A failed load leaves `adminWindow` empty, so the next click tries again.
    if (!adminWindow) {
        auto locator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
        if (locator && !adminWindowPath.empty())
            adminWindow = locator->LoadWindow<Admin::AdminWindow>(this, adminWindowPath);
    }
    Admin::AdminWindow* window = adminWindow.Get();
    if (!window || window->Visibility())
        return;
    window->Create();
    window->Show();
}

void AdminMode::Awake() {
    Widgets::Button* button = openAdminWindowButton.Get();
    if (!button)
        return;
    // The listener keeps a `Ref` and tests it at the click, in case the component has gone by
    // then.
    Engine::Ref<AdminMode> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->OpenAdminWindow();
    });
}

void AdminMode::Deserialize(Engine::FieldReader& fields) {
    fields.Read("adminWindowPath", adminWindowPath);
    fields.Read("openAdminWindowButton", openAdminWindowButton);
}

}  // namespace Admin
