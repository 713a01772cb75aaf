#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Ref.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/views/GlobalWindowManager.h"
#include "platform/mvvm/views/IUIViewLocator.h"
#include "platform/mvvm/views/Window.h"
#include "platform/mvvm/views/WindowContainer.h"

class TutorialToolTipBombViewModel;
class TutorialToolTipColoringViewModel;
class TutorialToolTipHintViewModel;
class TutorialToolTipMagicViewModel;

namespace Content::Common {
class DioramaDownloadViewModel;
class DioramaDownloadWindow;
class LoadingWindow;
class SelectDialogViewModel;
class SelectDialogWindow;
}  // namespace Content::Common

namespace Content {

class IConfirmCancelDialogOpener;

/// The game's window manager, on the first scene next to the launcher: it makes the "MAIN" container for
/// screens and dialogs and, in front of it, the "FORGROUND" container for the loading cover; it keeps the
/// window cache by resource path (each template loaded once, its window reused for the run); and it polls
/// the back key once per frame and routes it to the current main window.
class BrimlowGUIManager : public Mvvm::GlobalWindowManager {
public:
    static constexpr const char* WindowContainer_Main = "MAIN";
    static constexpr const char* WindowContainer_Forground = "FORGROUND";

    static constexpr const char* TemplatePath_LobbyWindow = "Prefabs/GUI/Lobby/LobbyWindow";
    static constexpr const char* TemplatePath_ColoringWindow = "Prefabs/GUI/Coloring/ColoringWindow";
    static constexpr const char* TemplatePath_DioramaPlayWindow = "Prefabs/GUI/DioramaPlay/DioramaPlayWindow";
    static constexpr const char* TemplatePath_LoadingWindow = "Prefabs/GUI/Common/LoadingWindow";
    static constexpr const char* TemplatePath_ItemRechargeDialogWindow =
        "Prefabs/GUI/Coloring/ItemRechargeDialogWindow";
    static constexpr const char* TemplatePath_CommercialWindow = "Prefabs/GUI/Common/CommercialWindow";
    static constexpr const char* TemplatePath_ConfirmDialogWindow = "Prefabs/GUI/Common/ConfirmDialogWindow";
    static constexpr const char* TemplatePath_ConfirmCancelDialogWindow =
        "Prefabs/GUI/Common/ConfirmCancelDialogWindow";
    static constexpr const char* TemplatePath_ImageConfirmCancelDialogWindow =
        "Prefabs/GUI/Common/ImageConfirmCancelDialogWindow";
    static constexpr const char* TemplatePath_RewardItemConfirmDialogWindow =
        "Prefabs/GUI/Common/RewardItemConfirmDialogWindow";
    static constexpr const char* TemplatePath_DioramaDownloadWindow =
        "Prefabs/GUI/Common/DioramaDownloadWindow";
    static constexpr const char* TemplatePath_VideoOrPictureSelectWindow =
        "Prefabs/GUI/Common/VideoOrPictureSelectWindow";
    static constexpr const char* TemplatePath_ProcessingWindow = "Prefabs/GUI/Common/ProcessingWindow";
    static constexpr const char* TemplatePath_ReviewDialogWindow = "Prefabs/GUI/Common/ReviewDialogWindow";
    static constexpr const char* TemplatePath_TutorialToolTipColoringWindow =
        "Prefabs/GUI/Common/TutorialToolTipColoringWindow";
    static constexpr const char* TemplatePath_TutorialToolTipBombWindow =
        "Prefabs/GUI/Common/TutorialToolTipBombWindow";
    static constexpr const char* TemplatePath_TutorialToolTipHintWindow =
        "Prefabs/GUI/Common/TutorialToolTipHintWindow";
    static constexpr const char* TemplatePath_TutorialToolTipMagicWindow =
        "Prefabs/GUI/Common/TutorialToolTipMagicWindow";

    BrimlowGUIManager();
    ~BrimlowGUIManager() override;

    Mvvm::WindowContainer* MainWindowContainer() const { return mainWindowContainer.Get(); }
    Mvvm::WindowContainer* ForgroundWindowContainer() const { return forgroundWindowContainer.Get(); }

    /// The view-locator service of the application context, fetched on first use and kept.
    Mvvm::IUIViewLocator* ViewLocator();

    /// The window cached under the path when it is a live T; otherwise loads it with the locator into the
    /// container, gives it the view model (when one is given), creates it (hidden) and caches it. Null
    /// when the template cannot be loaded (nothing is cached then). The window is not shown.
    template <class T>
    T* GetOrCreateWindow(Mvvm::IUIViewLocator& locator, Mvvm::WindowManager* container, std::string_view path,
                         std::shared_ptr<Mvvm::ObservableObject> viewModel) {
        if (auto* cached = dynamic_cast<T*>(GetWindowByTemplateName(path)))
            return cached;
        T* window = locator.LoadWindow<T>(container, path);
        if (window)
            Adopt(*window, path, std::move(viewModel));
        return window;
    }

    /// The same as a routine over the locator's asynchronous load; a failed load caches nothing.
    template <class T>
    Engine::Routine LoadWindowAsync(Mvvm::IUIViewLocator& locator, Mvvm::WindowManager* container,
                                    std::string path, std::shared_ptr<Mvvm::ObservableObject> viewModel) {
        Engine::Ref<BrimlowGUIManager> self(this);
        auto load = locator.LoadWindowAsync<T>(container, path);
        co_await load;
        // The routine may run on another host than this manager, which can be gone by now.
        if (!self)
            co_return;
        if (load.Exception()) {
            Log().Warn("Can't load the window '" + path + "': " + load.ErrorMessage());
            co_return;
        }
        if (T* window = load.Result().Get())
            Adopt(*window, path, std::move(viewModel));
    }

    /// Caches the window under the path; a live window already cached there stays (a destroyed one is
    /// replaced).
    void AddWindowByTemplateName(std::string_view path, Mvvm::Window* window);
    /// The live window cached under the path, or null.
    Mvvm::Window* GetWindowByTemplateName(std::string_view path) const;

    /// The shared dialogs and windows that screens open on demand: each is loaded into "MAIN" on its first
    /// call (hidden, with a new view model or the one this manager keeps for it) and the same window is
    /// returned afterwards; null, with an error line, when its template cannot be loaded.
    Common::SelectDialogWindow* GetOrCreateConfirmDialogWindow();
    Common::SelectDialogWindow* GetOrCreateConfirmCancelDialogWindow();
    Common::SelectDialogWindow* GetOrCreateImageConfirmCancelDialogWindow();
    Common::SelectDialogWindow* GetOrCreateItemRechargeDialogWindow();
    Common::SelectDialogWindow* GetOrCreateRewardItemConfirmDialogWindow();
    Common::SelectDialogWindow* GetOrCreateReviewDialogWindow();
    Common::LoadingWindow* GetOrCreateProcessingWindow();
    /// The diorama download window, given on its first load a view model that this manager keeps (the
    /// window then binds one of its own). Defined in the lobby room beside the window, so that this room
    /// includes no screen's headers.
    Common::DioramaDownloadWindow* GetOrCreateDioramaDownloadWindow();

    /// A notice with one button: the callback runs once, whatever ends the notice (a button, the back key,
    /// a later notice replacing it, or the dialog failing to load).
    void ShowConfirmDialogWindow(std::string message, std::string confirmButtonText,
                                 std::function<void()> callback);
    /// A question with two buttons: the callback gets -1 for confirm and -2 for cancel, the back key, a later
    /// question replacing it or the dialog failing to load.
    void ShowConfirmCancelDialogWindow(std::string message, std::string confirmButtonText,
                                       std::string cancelButtonText,
                                       std::function<void(int result)> callback);

    /// The advert overlay: shown when it is not visible; hidden when it is (a first hide creates it hidden).
    void ShowCommercialDialogWindow();
    void HideCommercialDialogWindow();

    /// The tooltips of the colouring screen, each loaded on first use with a view model this manager keeps.
    /// The colouring guide is shown on every call, the close callback replaced; an item's tooltip that is
    /// already showing keeps its earlier callback and the call does nothing. A tooltip that cannot be loaded
    /// logs an error and shows nothing; its callback is not called.
    void ShowTutorialToolTipColoringWindow(std::function<void()> closeCallback);
    void ShowTutorialToolTipBombWindow(std::function<void()> closeCallback);
    void ShowTutorialToolTipHintWindow(std::function<void()> closeCallback);
    void ShowTutorialToolTipMagicWindow(std::function<void()> closeCallback);

    /// What opens the exit question; by default the confirm-cancel dialog above with the terms' texts.
    void SetConfirmCancelDialogOpener(std::shared_ptr<IConfirmCancelDialogOpener> opener);

    /// The back key: ignored while the loading cover is up, while a launch or start-up state runs (or no
    /// state does) and while no main window is current; else the current main window's `OnBack` runs, or on
    /// the lobby the exit question is asked, whose confirm quits.
    void BackKeyDown();

    void Awake() override;
    void Update() override;

private:
    static const Mvvm::Logger& Log();
    /// A window just loaded for the path: gets the view model (when one is given), is created and cached.
    void Adopt(Mvvm::Window& window, std::string_view path,
               std::shared_ptr<Mvvm::ObservableObject> viewModel);
    /// The advert overlay's window in "MAIN", loaded hidden on first use; null when it cannot be loaded.
    Common::LoadingWindow* GetOrCreateCommercialWindow();
    /// Makes a container under this manager, shows it and activates it once the show is done.
    Mvvm::WindowContainer* CreateContainer(const char* name);
    /// A select dialog of the path in "MAIN"; `heldViewModel` is the one this manager keeps for it (made
    /// here when empty), or null for a dialog that gets a new view model when it is loaded.
    Common::SelectDialogWindow* GetOrCreateSelectDialog(
        const char* path, std::shared_ptr<Common::SelectDialogViewModel>* heldViewModel);
    /// The tooltip window of the path in "MAIN", loaded with `heldViewModel` (made here when empty); null,
    /// with an error line, when it cannot be loaded.
    template <class TWindow, class TViewModel>
    TWindow* GetOrCreateToolTip(const char* path, std::shared_ptr<TViewModel>& heldViewModel);
    /// Shows an item's tooltip with the close callback unless it is showing already.
    template <class TWindow, class TViewModel>
    void ShowItemToolTip(const char* path, std::shared_ptr<TViewModel>& heldViewModel,
                         std::function<void()> closeCallback);
    /// Poses a one- or two-button question on a shared dialog; the asker of a question still pending there
    /// hears -2 first.
    void ShowQuestion(Common::SelectDialogWindow* window, std::string message, std::string confirmButtonText,
                      std::string cancelButtonText, std::function<void(int result)> callback);

    Engine::Ref<Mvvm::WindowContainer> mainWindowContainer;
    Engine::Ref<Mvvm::WindowContainer> forgroundWindowContainer;
    std::unordered_map<std::string, Engine::Ref<Mvvm::Window>> windowsByTemplateName;
    std::shared_ptr<Mvvm::IUIViewLocator> viewLocator;
    std::shared_ptr<Common::SelectDialogViewModel> itemRechargeDialogViewModel;
    std::shared_ptr<Common::SelectDialogViewModel> rewardItemConfirmDialogViewModel;
    std::shared_ptr<Common::SelectDialogViewModel> reviewDialogViewModel;
    std::shared_ptr<Common::DioramaDownloadViewModel> dioramaDownloadViewModel;
    std::shared_ptr<TutorialToolTipColoringViewModel> tutorialToolTipColoringViewModel;
    std::shared_ptr<TutorialToolTipBombViewModel> tutorialToolTipBombViewModel;
    std::shared_ptr<TutorialToolTipHintViewModel> tutorialToolTipHintViewModel;
    std::shared_ptr<TutorialToolTipMagicViewModel> tutorialToolTipMagicViewModel;
    std::shared_ptr<IConfirmCancelDialogOpener> confirmCancelDialogOpener;
};

}  // namespace Content
