#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Widgets {
class Button;
class Image;
class Text;
}  // namespace Widgets

namespace Content::Lobby {

/// The parts of one lobby tab button, set in the template: the button, the image shown while its tab is
/// selected, the one shown while it is not, and its label (which the lobby leaves as designed).
class OnOffTabButtonView : public Engine::Component {
public:
    Engine::Ref<Widgets::Button> button;
    Engine::Ref<Widgets::Image> on;
    Engine::Ref<Widgets::Image> off;
    Engine::Ref<Widgets::Text> text;

    /// The tab is selected: the button takes no taps and the `on` image shows; otherwise the reverse.
    void SetSelected(bool selected);

    /// Reads "button", "on", "off" and "text" (references).
    void Deserialize(Engine::FieldReader& fields) override;
};

}  // namespace Content::Lobby
