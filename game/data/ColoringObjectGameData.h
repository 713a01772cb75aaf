#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/ColoringObjectTable.h"
#include "game/data/IBundleSpriteLoader.h"
#include "platform/base/ByteReader.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"
#include "platform/mvvm/Subscription.h"

namespace Engine {
class Template;
}
namespace Content::Service {
class GameDataService;
}

namespace Content::GameData {

class SaveDataReader;

/// The live state of one colouring object: how far it is coloured, whether its completion notice has been
/// confirmed, whether it may be opened, and its thumbnail. One per colouring-object id for the whole run,
/// held by the colouring-object repository; always on its table row (a saved record without a row stays a
/// `SavedRecord` in the repository).
///
/// Whenever `CompleteProgress` changes, a percent above 100 is brought back to 100, and reaching 100 while
/// `NotCompleted` moves the object to `FirstCompleteNotice` and marks it unlocked by the player's effort.
class ColoringObjectGameData : public Mvvm::ObservableObject,
                               public std::enable_shared_from_this<ColoringObjectGameData> {
public:
    enum class ColoringCompleteState : std::uint8_t {
        NotCompleted = 0,
        /// Coloured to 100, its notice not yet confirmed in the diorama.
        FirstCompleteNotice = 1,
        /// Notice confirmed.
        Completed = 2,
    };

    /// Prefix of the healing-message localisation terms.
    static constexpr std::string_view HelingMsgStringIdPrefix = "ColoringHM.";
    static constexpr std::string_view ColoringWorldSceneNameValue = "ColoringWorldScene";
    static constexpr std::int32_t UnlockTimeHr = 24;

    /// The fields of one saved record, read before the row is looked up so that a record whose id the
    /// tables lack can be carried through the save unchanged.
    struct SavedRecord {
        std::int32_t id = 0;
        ColoringCompleteState state = ColoringCompleteState::NotCompleted;
        std::uint8_t percent = 0;
        bool unlockedByUserEffort = false;
        std::uint8_t lockType = 0;  ///< the lock-type byte as saved; only when not unlocked by effort
        std::uint8_t adWatchCount = 0;
    };
    /// Reads one record: Int32 id, Byte state, Byte percent, Bool flag, then, only when the flag is false,
    /// the lock-type Byte the record was saved with, and only when that byte is 1 (`Ads_Reward`) the advert
    /// count Byte. The record's own bytes decide its length, never the current row.
    static SavedRecord ReadRecord(SaveDataReader& reader);
    /// Writes a record as it was read, in the layout `ReadRecord` reads.
    static void WriteRecord(Base::ByteWriter& writer, const SavedRecord& saved);

    /// A fresh object on its row: `NotCompleted`, 0 percent. Throws std::invalid_argument without a row.
    explicit ColoringObjectGameData(std::shared_ptr<const ::ColoringObjectTable> row);
    /// An object restored from its saved record; the percent is restored without the progress rule.
    ColoringObjectGameData(std::shared_ptr<const ::ColoringObjectTable> row, const SavedRecord& saved);

    /// Writes the object's record (the lock type as the row has it now).
    void Save(Base::ByteWriter& writer) const;
    /// Whether the record goes into the save: unlocked by effort, a notice or completion, a percent above 0,
    /// or an advert watched.
    bool IsNeedSave() const;

    std::int32_t Id() const { return id; }
    const std::shared_ptr<const ::ColoringObjectTable>& ColoringObjectTableRaw() const {
        return coloringObjectTableRaw;
    }
    const std::string& ObjectTemplateFilePath() const {
        return coloringObjectTableRaw->ObjectTemplateFilePath;
    }
    /// The template path's file name without its extension, worked out on first use; empty for an empty path.
    /// The diorama world finds the object's scene object by this name.
    const std::string& ObjectTemplateName() const;
    const std::string& ThumbSpriteAtlasName() const { return coloringObjectTableRaw->ThumbSpriteAtlasPath; }
    const std::string& CompletedThumbSpriteName() const {
        return coloringObjectTableRaw->ThumbCompleteSpriteName;
    }
    const std::string& IncompletedThumbSpriteName() const {
        return coloringObjectTableRaw->ThumbIncompleteSpriteName;
    }
    const std::string& AssetBundleFilePath() const { return coloringObjectTableRaw->AssetBundleFilePath; }
    TagManager::Table::Tag::ObjectLockType ObjectLockType() const {
        return coloringObjectTableRaw->ObjectLockType;
    }
    /// Rank of the lock type for ordering: `Free` 0, `Ads_Inter` 1, `Ads_Reward` 2, 2 → 3, 3 → 4, `Share` 5,
    /// `Time` 6, `Hidden` 7, any other value 999.
    std::int32_t ObjectLockTypeOrder() const;
    std::int32_t UnlockAdCount() const { return coloringObjectTableRaw->UnlockAdCount; }
    std::int32_t DioramaId() const { return coloringObjectTableRaw->DioramaId; }
    std::int32_t HealingMsgStartId() const { return coloringObjectTableRaw->HealingMsgStartID; }
    std::int32_t HealingMsgEndId() const { return coloringObjectTableRaw->HealingMsgEndID; }
    std::int32_t SortOrder() const { return coloringObjectTableRaw->SortOrder; }
    std::string_view ColoringWorldSceneName() const { return ColoringWorldSceneNameValue; }

    ColoringCompleteState CurrColoringCompleteState() const { return completeState; }
    /// Changes the completion state; on `Completed` or `FirstCompleteNotice` reports it to analytics with the
    /// number of the game's objects now in that state. Setting the current state does nothing. No save.
    void SetComplteNotice(ColoringCompleteState state);

    /// The coloured percent, 0 to 100; the colouring screen sets it.
    Mvvm::ObservableProperty<std::int32_t>& CompleteProgress() { return completeProgress; }
    const Mvvm::ObservableProperty<std::int32_t>& CompleteProgress() const { return completeProgress; }
    /// The percent followed by "%".
    std::string CompleteProgressPercentText() const;
    bool CompleteProgressFull() const { return completeProgress.Value() >= 100; }
    /// A notice or completion, or a percent of exactly 100.
    bool IsColoringCompleted() const;

    bool IsUnlockedByUserEffort() const { return isUnlockedByUserEffort; }
    std::int32_t AdWatchCount() const { return adWatchCount; }
    /// One more advert watched (never past 255); reaching the row's `UnlockAdCount` unlocks the object.
    void IncreaseAdWatchCount();
    /// Closed for colouring: lock type `Share`, `Time` or `Hidden`, not unlocked by effort, and neither a
    /// notice nor completed.
    bool IsLocked() const;

    Mvvm::ObservableProperty<Service::IBundleSpriteLoader::SpriteHandle>& ThumbnailSprite() {
        return thumbnailSprite;
    }
    /// Requests the thumbnail that fits the percent (the incomplete one below 100) when none was requested
    /// yet or the fitting sprite name differs from the last one requested.
    void LoadObjectThumbnail();
    /// Stores the delivered sprite, also an empty one.
    void LoadedThumbnail(Service::IBundleSpriteLoader::SpriteHandle sprite);
    const std::string& CurrentThumbnailAtlasPath() const { return currentThumbnailAtlasPath; }
    const std::string& CurrentThumbnailSpriteName() const { return currentThumbnailSpriteName; }

    /// The one template the game's test-play start colours instead of a bundle path; empty otherwise.
    std::shared_ptr<const Engine::Template> coloringObjectTemplateForTestPlay;

private:
    void OnCompleteProgressChanged(std::int32_t percent);

    std::weak_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<const ::ColoringObjectTable> coloringObjectTableRaw;
    mutable std::optional<std::string> objectTemplateName;
    std::int32_t id = 0;
    ColoringCompleteState completeState = ColoringCompleteState::NotCompleted;
    Mvvm::ObservableProperty<std::int32_t> completeProgress{0};
    bool isUnlockedByUserEffort = false;
    std::int32_t adWatchCount = 0;
    Mvvm::ObservableProperty<Service::IBundleSpriteLoader::SpriteHandle> thumbnailSprite;
    std::string currentThumbnailAtlasPath;
    std::string currentThumbnailSpriteName;
    // Last: it ends before the property it listens to.
    Mvvm::Subscription progressSubscription;
};

}  // namespace Content::GameData
