#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/TutorialToolTipColoringViewModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalPagingView.h"

namespace Content::Tutorial {

/// The four-page colouring guide. Its paging view turns the pages (the previous and next buttons are wired
/// to it in the template); the complete button shows on the last page, the next button on the others. The
/// complete and close buttons close the guide, and so does the back key, from any page.
class TutorialToolTipColoringWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    Engine::Ref<Engine::GameObject> BearObj;
    Engine::Ref<Widgets::Button> CloseBtn;
    Engine::Ref<Widgets::Button> CompleteBtn;
    Engine::Ref<Widgets::Button> PrevBtn;
    Engine::Ref<Widgets::Button> NextBtn;
    Engine::Ref<Widgets::HorizontalPagingView> horizontalPagingView;

    const std::shared_ptr<TutorialToolTipColoringViewModel>& ViewModel() const { return viewModel; }
    /// The window keeps the view model it was created with.
    void SetViewModel(std::shared_ptr<TutorialToolTipColoringViewModel>) {}

    /// The view model's close, then the window hides.
    void OnClickClose();
    void OnPageChanged(int pageIndex);
    /// Presses the complete button when the template has one, on whatever page and even while it is hidden.
    void OnBack() override;

    /// Reads the seven elements (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    void OnCreate(const Mvvm::Bundle* bundle) override;
    /// Each showing starts on the first page.
    void OnVisibilityChanged() override;

private:
    std::shared_ptr<TutorialToolTipColoringViewModel> viewModel;
};

}  // namespace Content::Tutorial
