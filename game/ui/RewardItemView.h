#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

/// A reward cell of the template: the item's icon and its count text, filled by the item views.
class RewardItemView : public Engine::Component {
public:
    Engine::Ref<Widgets::Image> ItemImage;
    Engine::Ref<Widgets::Text> ItemCountText;

    /// Reads "ItemImage" and "ItemCountText" (references).
    void Deserialize(Engine::FieldReader& fields) override;
};
