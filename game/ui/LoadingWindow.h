#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvvm/views/Window.h"
#include "platform/widgets/Text.h"

namespace Content::Common {

/// The full-screen loading cover (in the "FORGROUND" container), also the class of the advert overlay and
/// the processing window. A progress window; its text shows whatever the template holds.
class LoadingWindow : public Mvvm::Window {
public:
    Engine::Ref<Widgets::Text> ToolTipText;

    /// Reads "ToolTipText" (a reference).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    void OnCreate(const Mvvm::Bundle* bundle) override;
};

}  // namespace Content::Common
