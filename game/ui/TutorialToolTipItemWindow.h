#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/TutorialToolTipItemViewModel.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Button.h"

namespace Content::Tutorial {

/// What the bomb, hint and magic tooltip windows share: one close button, which closes the tooltip (the
/// back key presses it), and the view model hearing each showing.
class TutorialToolTipItemWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    Engine::Ref<Widgets::Button> CloseBtn;

    /// The view model's close, then the window hides.
    void OnClickClose();
    /// Presses the close button when the template has one.
    void OnBack() override;

    /// Reads "CloseBtn" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// The view model of the item's tooltip; null before creation.
    virtual std::shared_ptr<TutorialToolTipItemViewModel> ItemViewModel() const = 0;
    /// Makes the window a dialog and wires the close button.
    void Attach();
    void OnVisibilityChanged() override;
};

/// An item's tooltip window with its own view model type: it takes the data context as its view model
/// (std::bad_cast for another type) and keeps it for good.
template <class TViewModel>
class TutorialToolTipItemWindowFor : public TutorialToolTipItemWindow {
public:
    const std::shared_ptr<TViewModel>& ViewModel() const { return viewModel; }
    /// The window keeps the view model it was created with.
    void SetViewModel(std::shared_ptr<TViewModel>) {}

protected:
    std::shared_ptr<TutorialToolTipItemViewModel> ItemViewModel() const override { return viewModel; }
    void OnCreate(const Mvvm::Bundle*) override {
        viewModel = this->template GetDataContextAs<TViewModel>();
        Attach();
    }

private:
    std::shared_ptr<TViewModel> viewModel;
};

}  // namespace Content::Tutorial
