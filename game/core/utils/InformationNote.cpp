/*
 * Registers the note as a component and fills its fields by name, each key matching its member.
 */
#include "game/core/utils/InformationNote.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"

REGISTER_COMPONENT(InformationNote)

void InformationNote::Deserialize(Engine::FieldReader& fields) {
    fields.Read("isReady", isReady);
    fields.Read("TextInfo", TextInfo);
    fields.Read("spaceMessage", spaceMessage);
}
