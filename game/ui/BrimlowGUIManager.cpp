/*
 * Makes two window containers at start, loads windows by resource path, hands the cached ones out
 * again and passes on the back key. A request goes through a GetOrCreate method to the cache; on a
 * miss the view locator loads the window, and Adopt binds its view model, creates it and caches
 * it. Both notices and questions end in ShowQuestion, which refills a shared dialog. Awake has to
 * run first, because the dialogs are loaded into the container it makes. Update polls the key and
 * BackKeyDown decides who gets it.
 */
#include "game/ui/BrimlowGUIManager.h"

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/utils/SystemUtil.h"
#include "game/ui/IBackableInterface.h"
#include "game/ui/IConfirmCancelDialogOpener.h"
#include "game/ui/IExitQuestionWindow.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/LocStrings.h"
#include "game/ui/LocalizedConfirmCancelDialogOpener.h"
#include "game/ui/SelectDialog.h"
#include "game/ui/SelectDialogViewModel.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FindObjects.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/mvvm/ApplicationContext.h"

REGISTER_COMPONENT(Content::BrimlowGUIManager)

namespace Content {
namespace {

/// The game client when it exists; never makes one.
Game::BrimlowGameClient* ExistingClient() {
    return Engine::FindObjectOfType<Game::BrimlowGameClient>();
}

}  // namespace

BrimlowGUIManager::BrimlowGUIManager() = default;

BrimlowGUIManager::~BrimlowGUIManager() = default;

const Mvvm::Logger& BrimlowGUIManager::Log() {
    return Mvvm::LogManager::GetLogger<BrimlowGUIManager>();
}

void BrimlowGUIManager::Awake() {
    // The texts are there before the first window opens.
    L10n::LocalizationManager::Initialize();
    mainWindowContainer = CreateContainer(WindowContainer_Main);
    forgroundWindowContainer = CreateContainer(WindowContainer_Forground);
    // An opener set before Awake is kept; the default one only fills an empty slot.
    if (!confirmCancelDialogOpener)
        confirmCancelDialogOpener = std::make_shared<LocalizedConfirmCancelDialogOpener>(*this);
}

Mvvm::WindowContainer* BrimlowGUIManager::CreateContainer(const char* name) {
    Mvvm::WindowContainer* container = Mvvm::WindowContainer::Create(*this, name);
    // The show can finish after the container is gone, so the callback holds a Ref that it can
    // test, not the raw pointer.
    Engine::Ref<Mvvm::WindowContainer> ref(container);
    container->Show().OnFinish([ref] {
        if (ref)
            ref->Activate();
    });
    return container;
}

Mvvm::IUIViewLocator* BrimlowGUIManager::ViewLocator() {
    // Only a locator that was found is kept; while the service is missing, each call asks the
    // context again and may return null.
    if (!viewLocator)
        viewLocator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
    return viewLocator.get();
}

void BrimlowGUIManager::Adopt(Mvvm::Window& window, std::string_view path,
                              std::shared_ptr<Mvvm::ObservableObject> viewModel) {
    // The view model goes in before Create, since a window may read its data context while it is
    // being created, as ColoringPlaySelectWindow does in OnCreate.
    if (viewModel)
        window.SetDataContext(std::move(viewModel));
    window.Create();
    AddWindowByTemplateName(path, &window);
}

void BrimlowGUIManager::AddWindowByTemplateName(std::string_view path, Mvvm::Window* window) {
    if (!window)
        return;
    // Three cases: an unknown path gets a new entry, an entry whose window was destroyed is
    // refilled, and a live entry is left alone. A path should therefore serve one window type:
    // asked for with another T, GetOrCreateWindow fails its cast and loads a window that does not
    // get into the cache.
    auto it = windowsByTemplateName.find(std::string(path));
    if (it == windowsByTemplateName.end()) {
        windowsByTemplateName.emplace(std::string(path), Engine::Ref<Mvvm::Window>(window));
    } else if (!it->second) {
        // A cached window that was destroyed would otherwise hide every later copy from the cache.
        it->second = window;
    }
}

Mvvm::Window* BrimlowGUIManager::GetWindowByTemplateName(std::string_view path) const {
    auto it = windowsByTemplateName.find(std::string(path));
    // An entry outlives its window, so a path that is found can still give null here; callers then
    // load the window anew.
    return it == windowsByTemplateName.end() ? nullptr : it->second.Get();
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateSelectDialog(
    const char* path, std::shared_ptr<Common::SelectDialogViewModel>* heldViewModel) {
    // A cached dialog is returned before any view model is made, so it keeps the one it was loaded
    // with.
    if (auto* cached = dynamic_cast<Common::SelectDialogWindow*>(GetWindowByTemplateName(path)))
        return cached;
    Mvvm::IUIViewLocator* locator = ViewLocator();
    if (!locator) {
        Log().Error(std::string("No view locator to load the dialog '") + path + "'");
        return nullptr;
    }
    std::shared_ptr<Common::SelectDialogViewModel> viewModel;
    if (heldViewModel) {
        // The held view model is made before the load and stays in the member if the load fails,
        // so a later try binds the same object.
        if (!*heldViewModel)
            *heldViewModel = std::make_shared<Common::SelectDialogViewModel>();
        viewModel = *heldViewModel;
    } else {
        viewModel = std::make_shared<Common::SelectDialogViewModel>();
    }
    auto* window =
        GetOrCreateWindow<Common::SelectDialogWindow>(*locator, mainWindowContainer.Get(), path, viewModel);
    if (!window)
        Log().Error(std::string("Can't load the dialog '") + path + "'");
    return window;
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateConfirmDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_ConfirmDialogWindow, nullptr);
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateConfirmCancelDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_ConfirmCancelDialogWindow, nullptr);
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateImageConfirmCancelDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_ImageConfirmCancelDialogWindow, nullptr);
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateItemRechargeDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_ItemRechargeDialogWindow, &itemRechargeDialogViewModel);
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateRewardItemConfirmDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_RewardItemConfirmDialogWindow,
                                   &rewardItemConfirmDialogViewModel);
}

Common::SelectDialogWindow* BrimlowGUIManager::GetOrCreateReviewDialogWindow() {
    return GetOrCreateSelectDialog(TemplatePath_ReviewDialogWindow, &reviewDialogViewModel);
}

Common::LoadingWindow* BrimlowGUIManager::GetOrCreateProcessingWindow() {
    Mvvm::IUIViewLocator* locator = ViewLocator();
    if (!locator)
        return nullptr;
    // With a null view model Adopt leaves the data context unset.
    return GetOrCreateWindow<Common::LoadingWindow>(*locator, mainWindowContainer.Get(),
                                                    TemplatePath_ProcessingWindow, nullptr);
}

void BrimlowGUIManager::ShowQuestion(Common::SelectDialogWindow* window, std::string message,
                                     std::string confirmButtonText, std::string cancelButtonText,
                                     std::function<void(int result)> callback) {
    // Without a dialog the asker still gets an answer, so code waiting on the callback does not
    // hang. If the template of a notice fails to load, -2 arrives here, the wrapper from
    // ShowConfirmDialogWindow ignores the number, and the notice's callback runs once.
    if (!window || !window->ViewModel()) {
        if (callback)
            callback(Common::SelectDialog::BUTTON_NEGATIVE);
        return;
    }
    // The lambda captures the parameters by reference and moves out of them, so PoseQuestion has
    // to run it before it returns, and at most once.
    window->PoseQuestion(
        [&](Common::SelectDialogViewModel& viewModel) {
            // The dialog is shared between askers, so each property is set again, even to an empty
            // value; one left out would show what the question before had put there.
            viewModel.SetManualCloseOnClicked(false);
            viewModel.SetDismissOnClosed(false);
            viewModel.SetSprite(nullptr);
            viewModel.SetTitle("");
            viewModel.SetMessage(std::move(message));
            viewModel.SetConfirmButtonText(std::move(confirmButtonText));
            viewModel.SetNeutralButtonText("");
            viewModel.SetCancelButtonText(std::move(cancelButtonText));
            viewModel.SetCanceledOnTouchOutside(false);
        },
        std::move(callback));
}

void BrimlowGUIManager::ShowConfirmDialogWindow(std::string message, std::string confirmButtonText,
                                                std::function<void()> callback) {
    // A notice has one outcome, so the wrapper drops the result: -1 and -2 both lead to the same
    // callback.
    ShowQuestion(GetOrCreateConfirmDialogWindow(), std::move(message), std::move(confirmButtonText), "",
                 [callback = std::move(callback)](int) {
                     if (callback)
                         callback();
                 });
}

void BrimlowGUIManager::ShowConfirmCancelDialogWindow(std::string message, std::string confirmButtonText,
                                                      std::string cancelButtonText,
                                                      std::function<void(int result)> callback) {
    ShowQuestion(GetOrCreateConfirmCancelDialogWindow(), std::move(message), std::move(confirmButtonText),
                 std::move(cancelButtonText), std::move(callback));
}

Common::LoadingWindow* BrimlowGUIManager::GetOrCreateCommercialWindow() {
    Mvvm::IUIViewLocator* locator = ViewLocator();
    return locator ? GetOrCreateWindow<Common::LoadingWindow>(*locator, mainWindowContainer.Get(),
                                                              TemplatePath_CommercialWindow, nullptr)
                   : nullptr;
}

void BrimlowGUIManager::ShowCommercialDialogWindow() {
    Common::LoadingWindow* window = GetOrCreateCommercialWindow();
    // Visibility is tested first, so repeated calls do not start a second show on a window already
    // up.
    if (window && !window->Visibility())
        window->Show();
}

void BrimlowGUIManager::HideCommercialDialogWindow() {
    Common::LoadingWindow* window = GetOrCreateCommercialWindow();
    if (window && window->Visibility())
        window->Hide();
}

// Null is accepted: after Awake it leaves the exit question without an opener, and BackKeyDown
// then logs a warning and does not ask.
void BrimlowGUIManager::SetConfirmCancelDialogOpener(std::shared_ptr<IConfirmCancelDialogOpener> opener) {
    confirmCancelDialogOpener = std::move(opener);
}

void BrimlowGUIManager::Update() {
    if (SystemUtil::GetKeyDownEscape())
        BackKeyDown();
}

void BrimlowGUIManager::BackKeyDown() {
    Mvvm::WindowContainer* forground = forgroundWindowContainer.Get();
    // A current window in the front container means that the cover is up. A container that is
    // missing, as before Awake, blocks the key too.
    if (!forground || forground->Current())
        return;
    Mvvm::WindowContainer* main = mainWindowContainer.Get();
    if (!main)
        return;

    Game::BrimlowGameClient* client = ExistingClient();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    // Each link may be null: no client, no machine or no active state all end in a null `active`,
    // which is treated like a state that holds the key.
    const GameFramework::FSM::IState* active = machine ? machine->GetActiveState() : nullptr;
    if (!active || active->HoldsBackKey())
        return;

    Mvvm::Window* current = main->Current();
    if (!current)
        return;
    // This test comes first, so a window with both interfaces gets OnBack and no exit question. A
    // window with neither ignores the key.
    if (auto* backable = dynamic_cast<GameFramework::IBackableInterface*>(current)) {
        backable->OnBack();
        return;
    }
    if (dynamic_cast<IExitQuestionWindow*>(current)) {
        if (!confirmCancelDialogOpener) {
            Log().Warn("No question dialog to ask whether to quit");
            return;
        }
        // The opener is given the terms, not translated texts, so a replacement set through
        // SetConfirmCancelDialogOpener has to look them up itself.
        confirmCancelDialogOpener->ShowConfirmCancelDialogWindow(
            LocStrings::Game_ExitQuestion.Term(), LocStrings::Btn_OK.Term(), LocStrings::Btn_Cancel.Term(),
            [](int result) {
                if (result != Common::SelectDialog::BUTTON_POSITIVE)
                    return;
                // The answer can come many frames later, so the client is looked up again; the
                // pointer from above might be dangling by then.
                if (auto* c = ExistingClient())
                    c->QuitGame();
            });
    }
}

}  // namespace Content
