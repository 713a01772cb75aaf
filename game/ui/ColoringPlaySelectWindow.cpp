/*
 * Connects the dialog's three buttons to its view model and hides the window after a press.
 * OnCreate takes the view model and adds the listeners; each click then goes through Press, which
 * runs the matching view model method. The back key takes the close button's path.
 */
#include "game/ui/ColoringPlaySelectWindow.h"

#include <exception>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/AsyncResult.h"
#include "platform/mvvm/LogManager.h"

REGISTER_COMPONENT(Content::Common::ColoringPlaySelectWindow)

namespace Content::Common {

void ColoringPlaySelectWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("closeButton", closeButton);
    fields.Read("continueButton", continueButton);
    fields.Read("recolorButton", recolorButton);
}

void ColoringPlaySelectWindow::OnCreate(const Mvvm::Bundle*) {
    SetWindowType(Mvvm::WindowType::DIALOG);
    // Read once, so the data context must be set before the window is created.
    viewModel_ = GetDataContextAs<ColoringPlaySelectViewModel>();
    Engine::Ref<ColoringPlaySelectWindow> self(this);
    auto wire = [&self](const Engine::Ref<Widgets::Button>& button,
                        void (ColoringPlaySelectWindow::*handler)()) {
        if (button) {
            // The listener copies the Ref and tests it, since a click may come after the window is
            // destroyed.
            button->onClick.AddListener([self, handler] {
                if (self)
                    (self.Get()->*handler)();
            });
        }
    };
    wire(closeButton, &ColoringPlaySelectWindow::OnClickCloseButton);
    wire(continueButton, &ColoringPlaySelectWindow::OnClickConinueButton);
    wire(recolorButton, &ColoringPlaySelectWindow::OnClickRecolorButton);
}

void ColoringPlaySelectWindow::Press(void (ColoringPlaySelectViewModel::*operation)()) {
    Engine::Ref<ColoringPlaySelectWindow> self(this);
    // The local copy keeps the view model alive during the call, even if the callback destroys
    // this window.
    if (std::shared_ptr<ColoringPlaySelectViewModel> model = viewModel_) {
        try {
            ((*model).*operation)();
        } catch (...) {
            Mvvm::LogManager::GetLogger<ColoringPlaySelectWindow>().Error(
                "The dialog's button failed: " + Mvvm::Detail::DescribeError(std::current_exception()));
        }
    }
    // Hides after a failure or without a view model too, unless the callback destroyed the window.
    if (self)
        Hide(true);
}

void ColoringPlaySelectWindow::OnClickCloseButton() {
    Press(&ColoringPlaySelectViewModel::OnClickClose);
}

void ColoringPlaySelectWindow::OnClickConinueButton() {
    Press(&ColoringPlaySelectViewModel::OnClickContinue);
}

void ColoringPlaySelectWindow::OnClickRecolorButton() {
    Press(&ColoringPlaySelectViewModel::OnClickRecolor);
}

void ColoringPlaySelectWindow::OnBack() {
    // Invoking the button's event also runs listeners added elsewhere; without a close button,
    // back does nothing.
    if (closeButton)
        closeButton->onClick.Invoke();
}

}  // namespace Content::Common
