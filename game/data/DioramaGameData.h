#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/clock/DateTime.h"
#include "game/data/DioramaTable.h"
#include "game/data/IBundleSpriteLoader.h"
#include "platform/base/ByteReader.h"
#include "platform/mvvm/ObservableObject.h"
#include "platform/mvvm/ObservableProperty.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::GameData {

class SaveDataReader;

/// The live state of one diorama for the lobby and the diorama screens: its object counts, whether it is
/// completed, whether it counts as new, and its thumbnail. One per available diorama id for the whole run,
/// held by the diorama repository. Counts and flags are computed by `UpdateData`, never stored; until the
/// first update they read -1, -1 and false.
class DioramaGameData : public Mvvm::ObservableObject, public std::enable_shared_from_this<DioramaGameData> {
public:
    /// A diorama opened this many days ago or less counts as new.
    static constexpr double NewDays = 14.0;

    /// The fields of one saved record (the advert count and flag from version 8 on), read before the row
    /// is looked up so that a record whose id the tables lack can be carried through the save.
    struct SavedRecord {
        std::int32_t id = 0;
        std::uint8_t unlockAdWatchCount = 0;
        bool unlockedByUserEffort = false;
    };
    static SavedRecord ReadRecord(SaveDataReader& reader);
    /// Writes a record as `Save` does (Int32 id, Byte advert count, Bool unlock flag).
    static void WriteRecord(Base::ByteWriter& writer, const SavedRecord& saved);

    /// A diorama on its row (the test-play start makes one on a row of its own, id 0).
    explicit DioramaGameData(std::shared_ptr<const ::DioramaTable> row);
    /// A diorama restored from its saved record on its row.
    DioramaGameData(std::shared_ptr<const ::DioramaTable> row, const SavedRecord& saved);

    /// Writes Int32 id, Byte advert count, Bool unlock flag.
    void Save(Base::ByteWriter& writer) const;

    std::int32_t Id() const { return id; }
    const std::shared_ptr<const ::DioramaTable>& DioramaTableRaw() const { return dioramaTable; }
    std::int32_t ThemeId() const { return dioramaTable->ThemeId; }
    const std::string& NameStringId() const { return dioramaTable->NameStringId; }
    bool IsAvailable() const { return dioramaTable->IsAvailable; }
    bool IsTimeOpen() const { return dioramaTable->IsTimeOpen; }
    /// The device-local date-and-time text of the opening ("2024-06-01 09:00:00").
    const std::string& OpenTime() const { return dioramaTable->OpenTime; }
    const std::string& ColoredThumbAtlasPath() const { return dioramaTable->ColoredThumbAtlasPath; }
    const std::string& NotColoredThumbAtlasPath() const { return dioramaTable->NotColoredThumbAtlasPath; }
    const std::string& ColoredThumbSpriteName() const { return dioramaTable->ColoredThumbSpriteName; }
    const std::string& NotColoredThumbSpriteName() const { return dioramaTable->NotColoredThumbSpriteName; }
    const std::string& SceneFilePath() const { return dioramaTable->SceneFilePath; }
    const std::string& ColoringObjectAssetBundleName() const {
        return dioramaTable->ColoringObjectAssetBundleName;
    }
    const std::string& HealingMsgStringId() const { return dioramaTable->HealingMsgStringId; }
    std::int32_t SortOrder() const { return dioramaTable->SortOrder; }
    std::int32_t UnlockAdCount() const { return dioramaTable->UnlockAdCount; }

    /// `OpenTime` read as a local date and time; nothing (with one warning per diorama) when the text is
    /// empty or not a date and time.
    std::optional<Brimlow::Utils::DateTime> OpenTimeLocal() const;
    /// `OpenTimeLocal` taken to UTC; nothing when the text is not a date and time or its UTC time lies
    /// outside the calendar.
    std::optional<Brimlow::Utils::DateTime> OpenTimeUtc() const;

    Mvvm::ObservableProperty<Service::IBundleSpriteLoader::SpriteHandle>& ThumbnailSprite() {
        return thumbnailSprite;
    }
    Mvvm::ObservableProperty<std::int32_t>& ColoringObjectCount() { return coloringObjectCount; }
    const Mvvm::ObservableProperty<std::int32_t>& ColoringObjectCount() const { return coloringObjectCount; }
    Mvvm::ObservableProperty<std::int32_t>& ColoringObjectCompleteCount() {
        return coloringObjectCompleteCount;
    }
    Mvvm::ObservableProperty<bool>& IsCompleted() { return isCompleted; }
    const Mvvm::ObservableProperty<bool>& IsCompleted() const { return isCompleted; }
    Mvvm::ObservableProperty<bool>& IsNew() { return isNew; }
    Mvvm::ObservableProperty<bool>& IsAnyObjCompleted() { return isAnyObjCompleted; }
    Mvvm::ObservableProperty<bool>& IsShowLockAds() { return isShowLockAds; }

    /// Recomputes the counts (table rows of the diorama, its `Completed` objects), the completed and
    /// any-completed flags, and the new flag: the opening lies before the trusted clock's now in local time
    /// and at most 14 days ago. Considered when `IsTimeOpen` is set or `OpenTime` is not empty; a text that
    /// is not a date and time leaves the diorama not new. A change of `IsCompleted` marks the thumbnail for
    /// reloading.
    void UpdateData();
    /// Requests the coloured thumbnail when completed, else the uncoloured one, when marked for reloading;
    /// clears the mark while the request runs. A request that cannot be made, or that delivers no sprite,
    /// marks the thumbnail for reloading again, so the next call retries.
    void LoadObjectThumbnailTexture();
    /// Stores a delivered sprite; an empty one leaves the current thumbnail.
    void OnLoaded(Service::IBundleSpriteLoader::SpriteHandle sprite);
    bool NeedReloadThumbSprite() const { return needReloadThumbSprite; }

    /// Every diorama is open.
    bool IsLocked() const { return false; }
    std::int32_t UnlockAdWatchCount() const { return unlockAdWatchCount; }
    bool IsUnlockedByUserEffort() const { return isUnlockedByUserEffort; }
    /// One more advert watched (never past 255); reaching the row's `UnlockAdCount` sets the unlock flag.
    void IncreaseUnlockAdWatchCount();

private:
    void Initialize();

    std::weak_ptr<Service::GameDataService> gameDataService;
    std::int32_t id = 0;
    std::int32_t unlockAdWatchCount = 0;
    bool isUnlockedByUserEffort = false;
    std::shared_ptr<const ::DioramaTable> dioramaTable;
    Mvvm::ObservableProperty<Service::IBundleSpriteLoader::SpriteHandle> thumbnailSprite;
    Mvvm::ObservableProperty<std::int32_t> coloringObjectCount{-1};
    Mvvm::ObservableProperty<std::int32_t> coloringObjectCompleteCount{-1};
    Mvvm::ObservableProperty<bool> isCompleted{false};
    Mvvm::ObservableProperty<bool> isNew{false};
    Mvvm::ObservableProperty<bool> isAnyObjCompleted{false};
    Mvvm::ObservableProperty<bool> isShowLockAds{false};
    bool needReloadThumbSprite = true;
    /// Counts the thumbnail requests, so that only the answer to the last one can ask for a retry.
    std::uint64_t thumbnailRequest = 0;
    mutable std::optional<std::optional<Brimlow::Utils::DateTime>> openTimeLocal;
};

}  // namespace Content::GameData
