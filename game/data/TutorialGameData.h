#pragma once

#include <cstdint>

#include "platform/base/ByteReader.h"
#include "platform/mvvm/ObservableObject.h"

namespace Content::GameData {

class SaveDataReader;

/// The tutorial and the four first-use tooltip flags; all false for a new game. Each setter raises
/// property-changed under its property's name when the value changes. One per run, owned by the data
/// service; changes reach storage with the next whole save.
class TutorialGameData : public Mvvm::ObservableObject {
public:
    /// The tutorial diorama and the tutorial object.
    static constexpr std::int32_t TutorialTargetDioramaId = 100033;
    static constexpr std::int32_t TutorialTargetColoringObjectId = 103301;

    TutorialGameData() = default;
    /// Reads the five flags in field order.
    explicit TutorialGameData(SaveDataReader& reader);
    /// Writes the five flags in field order.
    void Save(Base::ByteWriter& writer) const;

    bool TutorialCompleted() const { return tutorialCompleted; }
    void SetTutorialCompleted(bool value) { Set(tutorialCompleted, value, "TutorialCompleted"); }
    bool ColoringToolTipCompleted() const { return coloringToolTipCompleted; }
    void SetColoringToolTipCompleted(bool value) {
        Set(coloringToolTipCompleted, value, "ColoringToolTipCompleted");
    }
    bool BombToolTipCompleted() const { return bombToolTipCompleted; }
    void SetBombToolTipCompleted(bool value) { Set(bombToolTipCompleted, value, "BombToolTipCompleted"); }
    bool MagicToolTipCompleted() const { return magicToolTipCompleted; }
    void SetMagicToolTipCompleted(bool value) { Set(magicToolTipCompleted, value, "MagicToolTipCompleted"); }
    bool HintToolTipCompleted() const { return hintToolTipCompleted; }
    void SetHintToolTipCompleted(bool value) { Set(hintToolTipCompleted, value, "HintToolTipCompleted"); }

private:
    bool tutorialCompleted = false;
    bool coloringToolTipCompleted = false;
    bool bombToolTipCompleted = false;
    bool magicToolTipCompleted = false;
    bool hintToolTipCompleted = false;
};

}  // namespace Content::GameData
