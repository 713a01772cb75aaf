/*
 * Loads and stores the tutorial flags as a plain run of bools, told apart by position alone.
 */
#include "game/data/TutorialGameData.h"

#include "game/data/SaveDataReader.h"

namespace Content::GameData {

TutorialGameData::TutorialGameData(SaveDataReader& reader) {
    // Sets the fields directly, not through the setters, so loading raises no property-changed.
    tutorialCompleted = reader.ReadBool("tutorial flag");
    coloringToolTipCompleted = reader.ReadBool("colouring tooltip flag");
    bombToolTipCompleted = reader.ReadBool("bomb tooltip flag");
    magicToolTipCompleted = reader.ReadBool("magic tooltip flag");
    hintToolTipCompleted = reader.ReadBool("hint tooltip flag");
}

void TutorialGameData::Save(Base::ByteWriter& writer) const {
    // Must keep the constructor's order; swapping two lines here would exchange those flags on the
    // next load.
    writer.WriteBool(tutorialCompleted);
    writer.WriteBool(coloringToolTipCompleted);
    writer.WriteBool(bombToolTipCompleted);
    writer.WriteBool(magicToolTipCompleted);
    writer.WriteBool(hintToolTipCompleted);
}

}  // namespace Content::GameData
