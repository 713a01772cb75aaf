/*
 * Works out what the canvas groups on an object and its ancestors mean together for that object.
 * The three queries share one upward walk over the enabled groups, and nothing is cached, so a
 * changed setting counts from the next query.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

REGISTER_COMPONENT(Widgets::CanvasGroup)

namespace Widgets {
namespace {

template <class Visit>
void ForEachGroupUpwards(const Engine::GameObject& object, Visit&& visit) {
    for (const Engine::GameObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled())
                visit(*group);
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Engine::Mathf::Clamp01(alpha);
}

bool CanvasGroup::AllowsInteraction(const Engine::GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { allowed = allowed && g.IsInteractable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Engine::GameObject& object) {
    bool allowed = true;
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { allowed = allowed && g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::AlphaOf(const Engine::GameObject& object) {
    float alpha = 1.0f;
    // Alphas multiply: 0.5 on the object and 0.5 on a parent give 0.25, and with no groups the
    // result stays 1.
    ForEachGroupUpwards(object, [&](const CanvasGroup& g) { alpha *= g.GetAlpha(); });
    return alpha;
}

void CanvasGroup::Deserialize(Engine::FieldReader& fields) {
    fields.Read("alpha", alpha_);
    // Read writes the field directly, past the clamp in SetAlpha.
    alpha_ = Engine::Mathf::Clamp01(alpha_);
    fields.Read("interactable", interactable_);
    fields.Read("blocksRaycasts", blocksRaycasts_);
}

}  // namespace Widgets
