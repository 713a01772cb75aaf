#pragma once

#include <memory>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/Bundle.h"
#include "platform/mvvm/views/UIView.h"

namespace Widgets {
class Button;
}

namespace Content::Coloring {

class ColoringShareViewModel;

/// The finished-object view of the colouring window: the back button, the recolour button with its
/// question, and a share group whose buttons have no handlers. While it is shown its view model keeps the
/// number shade on the zoom, every frame.
class ColoringShareView : public Mvvm::UIView {
public:
    /// Set in the window template.
    Engine::Ref<Widgets::Button> backButton;
    Engine::Ref<Widgets::Button> recoloringButton;
    Engine::Ref<Engine::RectTransform> shareGroup;
    Engine::Ref<Widgets::Button> saveButton;
    Engine::Ref<Widgets::Button> instagramButton;
    Engine::Ref<Widgets::Button> facebookButton;
    Engine::Ref<Widgets::Button> etcButton;

    /// Takes the data context as its view model and binds to it; called once by the colouring window.
    void OnCreate(const Mvvm::Bundle* bundle);

    void Update() override;
    /// Design-time fields: the seven controls above (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    /// The share group, the back button and the recolour button on or off.
    void SetShareUIActive(bool active);

    std::shared_ptr<ColoringShareViewModel> viewModel;
};

}  // namespace Content::Coloring
