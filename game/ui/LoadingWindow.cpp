/*
 * Registers the loading cover, reads its text reference from the template and marks it as a
 * progress window when it is created.
 */
#include "game/ui/LoadingWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(Content::Common::LoadingWindow)

namespace Content::Common {

void LoadingWindow::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ToolTipText", ToolTipText);
}

void LoadingWindow::OnCreate(const Mvvm::Bundle*) {
    SetWindowType(Mvvm::WindowType::PROGRESS);
}

}  // namespace Content::Common
