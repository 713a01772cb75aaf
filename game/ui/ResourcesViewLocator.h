#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/mvvm/views/GlobalWindowManager.h"
#include "platform/mvvm/views/IUIViewLocator.h"

namespace Content {

/// The game's view locator: loads view and window templates from the application resources by path (the
/// part before the first "." of a name, so a file extension is ignored) and returns a fresh copy per
/// request. Templates come from the engine's asset cache, so each is loaded once while a copy of it lives.
/// A copy starts inactive, as the template it comes from; showing a window activates it.
class ResourcesViewLocator : public Mvvm::IUIViewLocator {
public:
    ResourcesViewLocator();
    ~ResourcesViewLocator() override;

    /// The scene's first active global window manager, found on first need (again once it is destroyed);
    /// NotFoundException "Can't find the GlobalWindowManager." when there is none.
    Mvvm::WindowManager* GetDefaultWindowManager() override;

protected:
    /// The name before its first ".".
    static std::string Normalize(std::string_view name);

    Engine::Component* LoadViewComponent(std::string_view name, const ComponentMatch& match) override;
    Mvvm::ProgressResult<float, Engine::Ref<Engine::Component>> LoadViewComponentAsync(
        std::string_view name, ComponentMatch match) override;

private:
    /// A copy of the template when its root has the component; null otherwise.
    static Engine::Component* Copy(const std::shared_ptr<const Engine::Template>& source,
                                   const ComponentMatch& match);

    Engine::Ref<Mvvm::GlobalWindowManager> globalWindowManager;
};

}  // namespace Content
