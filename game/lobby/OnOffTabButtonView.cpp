/*
 * Switches a tab button between its selected and unselected looks, with the template supplying the
 * parts.
 */
#include "game/lobby/OnOffTabButtonView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Lobby::OnOffTabButtonView)

namespace Content::Lobby {

// The button is disabled while selected, so tapping the open tab doesn't run its command again.
// The two images are set to opposite states in the same call, so they can't both show when both
// exist; a part that isn't set is skipped.
void OnOffTabButtonView::SetSelected(bool selected) {
    if (button)
        button->SetEnabled(!selected);
    if (on)
        on->GetGameObject()->SetActive(selected);
    if (off)
        off->GetGameObject()->SetActive(!selected);
}

void OnOffTabButtonView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("button", button);
    fields.Read("on", on);
    fields.Read("off", off);
    fields.Read("text", text);
}

}  // namespace Content::Lobby
