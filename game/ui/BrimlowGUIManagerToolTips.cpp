// The tooltip openers of BrimlowGUIManager.
#include <string>

#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/TutorialToolTipBombWindow.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "game/ui/TutorialToolTipHintWindow.h"
#include "game/ui/TutorialToolTipMagicWindow.h"

namespace Content {

// The template's body is in this source file, so it can be used only from here; another source
// file would see the declaration but fail to link.
template <class TWindow, class TViewModel>
TWindow* BrimlowGUIManager::GetOrCreateToolTip(const char* path, std::shared_ptr<TViewModel>& heldViewModel) {
    // Made before the load, so the member is not null once this returns, whether or not there is a
    // window. The callers rely on that when they set the close callback.
    if (!heldViewModel)
        heldViewModel = std::make_shared<TViewModel>();
    Mvvm::IUIViewLocator* locator = ViewLocator();
    TWindow* window =
        locator ? GetOrCreateWindow<TWindow>(*locator, mainWindowContainer.Get(), path, heldViewModel)
                : nullptr;
    if (!window)
        Log().Error(std::string("Can't load the tooltip '") + path + "'");
    return window;
}

template <class TWindow, class TViewModel>
void BrimlowGUIManager::ShowItemToolTip(const char* path, std::shared_ptr<TViewModel>& heldViewModel,
                                        std::function<void()> closeCallback) {
    TWindow* window = GetOrCreateToolTip<TWindow>(path, heldViewModel);
    // Returning here leaves the callback of the visible tooltip in place, and the new one is
    // dropped without being called.
    if (!window || window->Visibility())
        return;
    // The callback is set through the held view model, the one the window was loaded with, and
    // before Show, so that a tooltip on screen has its own callback.
    heldViewModel->SetClickClose(std::move(closeCallback));
    window->Show();
}

void BrimlowGUIManager::ShowTutorialToolTipColoringWindow(std::function<void()> closeCallback) {
    auto* window = GetOrCreateToolTip<Tutorial::TutorialToolTipColoringWindow>(
        TemplatePath_TutorialToolTipColoringWindow, tutorialToolTipColoringViewModel);
    if (!window)
        return;
    // No visibility test here, unlike ShowItemToolTip: a second call while the guide is up
    // replaces the callback.
    tutorialToolTipColoringViewModel->SetClickClose(std::move(closeCallback));
    window->Show();
}

void BrimlowGUIManager::ShowTutorialToolTipBombWindow(std::function<void()> closeCallback) {
    ShowItemToolTip<Tutorial::TutorialToolTipBombWindow>(
        TemplatePath_TutorialToolTipBombWindow, tutorialToolTipBombViewModel, std::move(closeCallback));
}

void BrimlowGUIManager::ShowTutorialToolTipHintWindow(std::function<void()> closeCallback) {
    ShowItemToolTip<Tutorial::TutorialToolTipHintWindow>(
        TemplatePath_TutorialToolTipHintWindow, tutorialToolTipHintViewModel, std::move(closeCallback));
}

void BrimlowGUIManager::ShowTutorialToolTipMagicWindow(std::function<void()> closeCallback) {
    ShowItemToolTip<Tutorial::TutorialToolTipMagicWindow>(
        TemplatePath_TutorialToolTipMagicWindow, tutorialToolTipMagicViewModel, std::move(closeCallback));
}

}  // namespace Content
