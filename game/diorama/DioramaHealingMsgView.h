#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/l10n/Localize.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

/// The root component of the healing message view: the message's entrance and exit tweens, the group its
/// fades work on, its text and the text's localisation.
class DioramaHealingMsgView : public Engine::Component {
public:
    Engine::Ref<Tween::TweenAnimation> TweenAnimStart;
    Engine::Ref<Tween::TweenAnimation> TweenAnimEnd;
    /// The group the entrance and exit fade (the message's canvas renderer).
    Engine::Ref<Widgets::CanvasGroup> CanvasRenderer;
    Engine::Ref<Widgets::Text> HealingText;
    Engine::Ref<L10n::Localize> Localize;

    /// True when all five are set.
    bool IsAllPropertyValid() const;

    /// Reads the five references under their names.
    void Deserialize(Engine::FieldReader& fields) override;
};
