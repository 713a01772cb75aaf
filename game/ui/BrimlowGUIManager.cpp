#include "game/ui/BrimlowGUIManager.h"

#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/core/utils/SystemUtil.h"
#include "game/ui/IBackableInterface.h"
#include "game/ui/IConfirmCancelDialogOpener.h"
#include "game/ui/IExitQuestionWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FindObjects.h"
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
    mainWindowContainer = CreateContainer(WindowContainer_Main);
    forgroundWindowContainer = CreateContainer(WindowContainer_Forground);
}

Mvvm::WindowContainer* BrimlowGUIManager::CreateContainer(const char* name) {
    Mvvm::WindowContainer* container = Mvvm::WindowContainer::Create(*this, name);
    Engine::Ref<Mvvm::WindowContainer> ref(container);
    container->Show().OnFinish([ref] {
        if (ref)
            ref->Activate();
    });
    return container;
}

Mvvm::IUIViewLocator* BrimlowGUIManager::ViewLocator() {
    if (!viewLocator)
        viewLocator = Mvvm::ApplicationContext::GetApplicationContext().GetService<Mvvm::IUIViewLocator>();
    return viewLocator.get();
}

void BrimlowGUIManager::Adopt(Mvvm::Window& window, std::string_view path,
                              std::shared_ptr<Mvvm::ObservableObject> viewModel) {
    if (viewModel)
        window.SetDataContext(std::move(viewModel));
    window.Create();
    AddWindowByTemplateName(path, &window);
}

void BrimlowGUIManager::AddWindowByTemplateName(std::string_view path, Mvvm::Window* window) {
    if (!window)
        return;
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
    return it == windowsByTemplateName.end() ? nullptr : it->second.Get();
}

void BrimlowGUIManager::SetConfirmCancelDialogOpener(std::shared_ptr<IConfirmCancelDialogOpener> opener) {
    confirmCancelDialogOpener = std::move(opener);
}

void BrimlowGUIManager::Update() {
    if (SystemUtil::GetKeyDownEscape())
        BackKeyDown();
}

void BrimlowGUIManager::BackKeyDown() {
    Mvvm::WindowContainer* forground = forgroundWindowContainer.Get();
    if (!forground || forground->Current())
        return;
    Mvvm::WindowContainer* main = mainWindowContainer.Get();
    if (!main)
        return;

    Game::BrimlowGameClient* client = ExistingClient();
    GameFramework::FSM::FiniteStateMachine* machine = client ? client->StateMachine() : nullptr;
    const GameFramework::FSM::IState* active = machine ? machine->GetActiveState() : nullptr;
    if (!active || active->HoldsBackKey())
        return;

    Mvvm::Window* current = main->Current();
    if (!current)
        return;
    if (auto* backable = dynamic_cast<GameFramework::IBackableInterface*>(current)) {
        backable->OnBack();
        return;
    }
    if (dynamic_cast<IExitQuestionWindow*>(current)) {
        if (!confirmCancelDialogOpener) {
            Log().Warn("No question dialog to ask whether to quit");
            return;
        }
        confirmCancelDialogOpener->ShowConfirmCancelDialogWindow(Term_ExitQuestion, Term_ButtonOK,
                                                                 Term_ButtonCancel, [](int result) {
                                                                     if (result != -1)
                                                                         return;
                                                                     if (auto* c = ExistingClient())
                                                                         c->QuitGame();
                                                                 });
    }
}

}  // namespace Content
