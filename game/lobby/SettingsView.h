#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/views/UIView.h"

namespace Widgets {
class Button;
class Image;
class Text;
}  // namespace Widgets

namespace Content::Lobby {

class SettingsViewModel;

/// The lobby's settings tab: four on/off switches drawn as buttons with an on and an off image, the version
/// line and the buttons of the terms-of-service and privacy-policy pages.
class SettingsView : public Mvvm::UIView {
public:
    /// Set in the template.
    Engine::Ref<Widgets::Button> BGMOnOffBtn;
    Engine::Ref<Widgets::Image> BGMOnImage;
    Engine::Ref<Widgets::Image> BGMOffImage;
    Engine::Ref<Widgets::Button> SFXOnOffBtn;
    Engine::Ref<Widgets::Image> SFXOnImage;
    Engine::Ref<Widgets::Image> SFXOffImage;
    Engine::Ref<Engine::GameObject> VibrationHeaderObj;
    Engine::Ref<Widgets::Button> VibrationPaintStartOnOffBtn;
    Engine::Ref<Widgets::Image> VibrationPaintStartOnImage;
    Engine::Ref<Widgets::Image> VibrationPaintStartOffImage;
    Engine::Ref<Widgets::Button> VibrationPaletteCompleteOnOffBtn;
    Engine::Ref<Widgets::Image> VibrationPaletteCompleteOnImage;
    Engine::Ref<Widgets::Image> VibrationPaletteCompleteOffImage;
    Engine::Ref<Widgets::Button> TermsOfServiceBtn;
    Engine::Ref<Widgets::Button> PrivacyPolicyBtn;
    Engine::Ref<Widgets::Text> VersionInfoText;

    /// Made by `OnCreate`.
    const std::shared_ptr<SettingsViewModel>& ViewModel() const { return viewModel; }

    /// Run by the lobby window's creation: makes the view model (which applies the stored switches) and
    /// binds the widgets to it.
    void OnCreate();

    /// Reads the template fields (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<SettingsViewModel> viewModel;
};

}  // namespace Content::Lobby
