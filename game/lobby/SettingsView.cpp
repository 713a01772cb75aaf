/*
 * Connects the widgets of the settings tab to a view model that the view makes and keeps.
 * Deserialize fills the widget references by name and has to run before OnCreate, which binds the
 * references that are set. A tap travels from a button through a command into the view model,
 * which changes its value; the images and the version text read that value back through properties
 * matched by name. Once the bindings are built, the view itself takes no part in a switch.
 */
#include "game/lobby/SettingsView.h"

#include <functional>

#include "game/lobby/SettingsViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Lobby::SettingsView)

namespace Content::Lobby {
namespace {

/// One switch: its button runs the command, its on image shows the value and its off image the opposite.
void BindSwitch(Mvvm::BindingSet& bindings, SettingsViewModel& model, const char* property,
                bool (SettingsViewModel::*value)() const, Mvvm::SimpleCommand<>& command,
                const Engine::Ref<Widgets::Button>& button, const Engine::Ref<Widgets::Image>& onImage,
                const Engine::Ref<Widgets::Image>& offImage) {
    // The bindings keep the lambdas below after this call, so they copy this pointer and the
    // member pointer rather than refer to the parameters. With the value true, the first lambda
    // gives true and the second false, so exactly one of the two images is active.
    SettingsViewModel* m = &model;
    // Each widget is tested separately, so a template without one of the images still gets a
    // working button.
    if (button)
        bindings.BindButton(*button, command);
    if (onImage)
        bindings.BindActive(*onImage->GetGameObject(),
                            Mvvm::Property<bool>(model, property, [m, value] { return (m->*value)(); }));
    if (offImage)
        bindings.BindActive(*offImage->GetGameObject(),
                            Mvvm::Property<bool>(model, property, [m, value] { return !(m->*value)(); }));
}

}  // namespace

// The strings are the lookup keys of the template, so changing one cuts the member off from its
// entry.
void SettingsView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("BGMOnOffBtn", BGMOnOffBtn);
    fields.Read("BGMOnImage", BGMOnImage);
    fields.Read("BGMOffImage", BGMOffImage);
    fields.Read("SFXOnOffBtn", SFXOnOffBtn);
    fields.Read("SFXOnImage", SFXOnImage);
    fields.Read("SFXOffImage", SFXOffImage);
    fields.Read("VibrationHeaderObj", VibrationHeaderObj);
    fields.Read("VibrationPaintStartOnOffBtn", VibrationPaintStartOnOffBtn);
    fields.Read("VibrationPaintStartOnImage", VibrationPaintStartOnImage);
    fields.Read("VibrationPaintStartOffImage", VibrationPaintStartOffImage);
    fields.Read("VibrationPaletteCompleteOnOffBtn", VibrationPaletteCompleteOnOffBtn);
    fields.Read("VibrationPaletteCompleteOnImage", VibrationPaletteCompleteOnImage);
    fields.Read("VibrationPaletteCompleteOffImage", VibrationPaletteCompleteOffImage);
    fields.Read("TermsOfServiceBtn", TermsOfServiceBtn);
    fields.Read("PrivacyPolicyBtn", PrivacyPolicyBtn);
    fields.Read("VersionInfoText", VersionInfoText);
}

void SettingsView::OnCreate() {
    // Making the view model applies the stored switches, so the getters already return the stored
    // values when they are bound below.
    viewModel = std::make_shared<SettingsViewModel>();
    SettingsViewModel& model = *viewModel;
    Mvvm::BindingSet& bindings = CreateBindingSet(viewModel);
    if (VersionInfoText) {
        // The lambda refers to the object held by viewModel, not to a local, so it is valid as
        // long as that object lives.
        bindings.BindText(*VersionInfoText, Mvvm::Property<std::string>(model, "VersionInfo", [&model] {
            return model.VersionInfo();
        }));
    }
    // The property name has to equal the one the setter passes to Set, here "BGMOn"; with a
    // different name the images would miss the change notice.
    BindSwitch(bindings, model, "BGMOn", &SettingsViewModel::BGMOn, model.BGMOnOffCommand(), BGMOnOffBtn,
               BGMOnImage, BGMOffImage);
    BindSwitch(bindings, model, "SFXOn", &SettingsViewModel::SFXOn, model.SFXOnOffCommand(), SFXOnOffBtn,
               SFXOnImage, SFXOffImage);
    BindSwitch(bindings, model, "VibrationPaintStartOn", &SettingsViewModel::VibrationPaintStartOn,
               model.VibrationPaintStartOnOffCommand(), VibrationPaintStartOnOffBtn,
               VibrationPaintStartOnImage, VibrationPaintStartOffImage);
    BindSwitch(bindings, model, "VibrationPaletteCompleteOn", &SettingsViewModel::VibrationPaletteCompleteOn,
               model.VibrationPaletteCompleteOnOffCommand(), VibrationPaletteCompleteOnOffBtn,
               VibrationPaletteCompleteOnImage, VibrationPaletteCompleteOffImage);
    if (TermsOfServiceBtn)
        bindings.BindButton(*TermsOfServiceBtn, model.TermsOfServiceCommand());
    if (PrivacyPolicyBtn)
        bindings.BindButton(*PrivacyPolicyBtn, model.PrivacyPolicyCommand());
    bindings.Build();
}

}  // namespace Content::Lobby
