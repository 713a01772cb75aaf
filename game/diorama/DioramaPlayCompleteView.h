#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "game/ui/SelectDialogNotification.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/UIView.h"

namespace Widgets {
class Button;
}
namespace Content::Service {
class GameDataService;
}

namespace Content::DioramaPlay {

class DioramaPlayCompleteViewModel;

/// The completion view of the diorama play window: a full-screen layer over the diorama's completion
/// event with one confirm button, shown once the event has played, and the review dialogs its view model
/// asks for.
class DioramaPlayCompleteView : public Mvvm::UIView, public GameFramework::IBackableInterface {
public:
    /// Set in the window template.
    Engine::Ref<Widgets::Button> ConfirmButton;

    /// Takes the data context as its view model (std::bad_cast for another type) and binds to it; called
    /// once by the window.
    void OnCreate();
    /// Runs the confirm button's click, shown or not: back during the event returns to the main view.
    void OnBack() override;
    /// Shows the requested review dialog 0.1 s of real time later.
    void OnReviewRequest(const Mvvm::InteractionEventArgs<Common::SelectDialogNotification>& args);

    void Start() override;
    /// Design-time field: "ConfirmButton" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    static Engine::Routine OnReviewRequestRoutine(
        Mvvm::InteractionEventArgs<Common::SelectDialogNotification> args);

    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<DioramaPlayCompleteViewModel> viewModel;
};

}  // namespace Content::DioramaPlay
