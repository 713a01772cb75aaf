#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/mvvm/Bundle.h"
#include "platform/mvvm/views/UIView.h"

namespace L10n {
class Localize;
}
namespace Widgets {
class Button;
class Text;
}  // namespace Widgets

namespace Content::Coloring {

class ColoringCompleteViewModel;

/// The completion view of the colouring window: the healing message and the share button, switched by its
/// view model's celebration.
class ColoringCompleteView : public Mvvm::UIView {
public:
    /// Set in the window template.
    Engine::Ref<Widgets::Button> shareButton;
    Engine::Ref<Widgets::Text> healingText;

    /// Takes the data context as its view model and binds to it; called once by the colouring window.
    void OnCreate(const Mvvm::Bundle* bundle);

    /// Design-time fields: "shareButton", "healingText" (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void OnShowUIReqeust();
    void OnHideAllUIReqeust();
    void OnShowHealingText();

    /// The term component on `healingText`, looked up the first time it is needed.
    Engine::Ref<L10n::Localize> healingTextLocalize;
    std::shared_ptr<ColoringCompleteViewModel> viewModel;
};

}  // namespace Content::Coloring
