/*
 * Holds the references that make up the message view and tells the sequence whether the view is
 * complete enough to use.
 */
#include "game/diorama/DioramaHealingMsgView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(DioramaHealingMsgView)

bool DioramaHealingMsgView::IsAllPropertyValid() const {
    // One missing part is enough to fail, and the sequence then skips both entrance and exit.
    return TweenAnimStart && TweenAnimEnd && CanvasRenderer && HealingText && Localize;
}

void DioramaHealingMsgView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("TweenAnimStart", TweenAnimStart);
    fields.Read("TweenAnimEnd", TweenAnimEnd);
    fields.Read("CanvasRenderer", CanvasRenderer);
    fields.Read("HealingText", HealingText);
    fields.Read("Localize", Localize);
}
