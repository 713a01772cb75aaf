#pragma once

#include <memory>

#include "game/ui/IBackableInterface.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/Window.h"

namespace Content::DioramaPlay {

class DioramaPlayViewModel;
class DioramaPlayMainView;
class DioramaPlayCompleteView;

/// The diorama play screen's window ("Prefabs/GUI/DioramaPlay/DioramaPlayWindow", in "MAIN"): it hosts
/// the main view and the completion view, gives each its child view model, shows and hides them as the
/// play controller asks, and passes the back key to the view on show. Created once at start-up and reused
/// for every visit.
class DioramaPlayWindow : public Mvvm::Window, public GameFramework::IBackableInterface {
public:
    /// Set in the window template.
    Engine::Ref<DioramaPlayMainView> themePlayMainView;
    Engine::Ref<DioramaPlayCompleteView> themePlayCompleteView;

    /// The view model taken from the data context when the window was created.
    const std::shared_ptr<DioramaPlayViewModel>& ViewModel() const { return viewModel; }

    /// The main view's back while it is shown, else the completion view's; nothing with neither shown.
    void OnBack() override;
    void OnOpenDioramaPlayMainView(const Mvvm::InteractionEventArgs<>& args);
    void OnCloseDioramaPlayMainView(const Mvvm::InteractionEventArgs<>& args);
    void OnOpenDioramaPlayCompleteView(const Mvvm::InteractionEventArgs<>& args);
    void OnCloseDioramaPlayCompleteView(const Mvvm::InteractionEventArgs<>& args);

    /// Design-time fields: "themePlayMainView", "themePlayCompleteView" (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    /// Takes the data context as the play controller (std::bad_cast for another type), sets up both views
    /// (hidden, at local x 0) and binds the four view requests.
    void OnCreate(const Mvvm::Bundle* bundle) override;

private:
    std::shared_ptr<DioramaPlayViewModel> viewModel;
};

}  // namespace Content::DioramaPlay
