/*
 * Keeps the live state of one diorama on top of its table row and its saved record. `UpdateData`
 * takes counts from the data service and derives the flags; a change of completion marks the
 * thumbnail, which `LoadObjectThumbnailTexture` requests and `OnLoaded` stores. Results are
 * published through observable properties, while the save holds just the id, the advert count and
 * the unlock flag.
 */
#include "game/data/DioramaGameData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/clock/TimeUtil.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/SaveDataReader.h"
#include "game/data/TrustedClock.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameData {
namespace {

using Brimlow::Utils::DateTime;
using Brimlow::Utils::TimeUtil;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaGameData>();
}

}  // namespace

DioramaGameData::SavedRecord DioramaGameData::ReadRecord(SaveDataReader& reader) {
    SavedRecord saved;
    saved.id = reader.ReadInt32("diorama id");
    // Older records hold the id alone. Reading two more fields from them would eat into the next
    // record, so the defaults 0 and false stay.
    if (reader.Version() >= 8) {
        saved.unlockAdWatchCount = reader.ReadByte("diorama advert count");
        saved.unlockedByUserEffort = reader.ReadBool("diorama unlock flag");
    }
    return saved;
}

DioramaGameData::DioramaGameData(std::shared_ptr<const ::DioramaTable> row) : dioramaTable(std::move(row)) {
    // The accessors use the row without a check, so a diorama without one must never come into
    // being.
    if (!dioramaTable)
        throw std::invalid_argument("dioramaTable != null");
    Initialize();
    id = dioramaTable->Id;
}

DioramaGameData::DioramaGameData(std::shared_ptr<const ::DioramaTable> row, const SavedRecord& saved)
    : dioramaTable(std::move(row)) {
    if (!dioramaTable)
        throw std::invalid_argument("dioramaTable != null");
    Initialize();
    id = saved.id;
    unlockAdWatchCount = saved.unlockAdWatchCount;
    isUnlockedByUserEffort = saved.unlockedByUserEffort;
}

void DioramaGameData::Initialize() {
    // Held weakly: a diorama does not keep the service alive, and `UpdateData` has to lock it on
    // each call.
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
}

void DioramaGameData::Save(Base::ByteWriter& writer) const {
    // The count is an Int32 in memory but one byte in the save. Clamping stores 300 as 255, where
    // a bare cast would wrap it to 44.
    WriteRecord(writer, {id, static_cast<std::uint8_t>(std::clamp(unlockAdWatchCount, 0, 255)),
                         isUnlockedByUserEffort});
}

void DioramaGameData::WriteRecord(Base::ByteWriter& writer, const SavedRecord& saved) {
    writer.WriteInt32(saved.id);
    writer.WriteUInt8(saved.unlockAdWatchCount);
    writer.WriteBool(saved.unlockedByUserEffort);
}

std::optional<DateTime> DioramaGameData::OpenTimeLocal() const {
    // The outer optional tells whether the text was parsed, the inner one whether it gave a time.
    if (!openTimeLocal) {
        try {
            openTimeLocal.emplace(TimeUtil::ParseDateTime(dioramaTable->OpenTime));
        } catch (const std::invalid_argument& e) {
            Log().Warn("Diorama " + std::to_string(id) + ": OpenTime is " + e.what());
            // Fills the outer optional with an empty inner one, so a bad text is remembered.
            // Assigning `nullopt` instead would clear the outer one, and each call would parse and
            // warn again.
            openTimeLocal.emplace(std::nullopt);
        }
    }
    return *openTimeLocal;
}

std::optional<DateTime> DioramaGameData::OpenTimeUtc() const {
    std::optional<DateTime> local = OpenTimeLocal();
    if (!local)
        return std::nullopt;
    // A local time near either end of the calendar can fall outside it once the zone offset is
    // applied.
    try {
        return TimeUtil::ToUniversalTime(*local);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void DioramaGameData::UpdateData() {
    std::shared_ptr<Service::GameDataService> service = gameDataService.lock();
    if (!service) {
        Log().Warn("Diorama " + std::to_string(id) + ": no game data service to update from");
        return;
    }
    // The total must be set before the completed flag, which compares against it.
    coloringObjectCount.SetValue(service->GetDioramaColoringObjectCount(id));
    std::int32_t completeCount = service->GetColoringObjectCountInDiorama(
        id, ColoringObjectGameData::ColoringCompleteState::Completed);
    coloringObjectCompleteCount.SetValue(completeCount);

    bool wasCompleted = isCompleted.Value();
    // Three of three is complete, two of three is not. The test above zero keeps a diorama with no
    // objects, 0 of 0, from counting as complete.
    isCompleted.SetValue(completeCount > 0 && coloringObjectCount.Value() == completeCount);
    isAnyObjCompleted.SetValue(completeCount > 0);
    if (isCompleted.Value() != wasCompleted)
        needReloadThumbSprite = true;

    bool newFlag = false;
    if (dioramaTable->IsTimeOpen || !dioramaTable->OpenTime.empty()) {
        // `OpenTime` is local, so the trusted UTC time is converted before the two are compared.
        // An opening 14.0 days ago is still new, one 14.5 days ago is not, and one still to come
        // is not new either.
        DateTime localNow = TimeUtil::ToLocalTime(TrustedClock::UtcNow());
        std::optional<DateTime> openTime = OpenTimeLocal();
        if (openTime && *openTime < localNow)
            newFlag = (localNow - *openTime).TotalDays() <= NewDays;
    }
    isNew.SetValue(newFlag);
    isShowLockAds.SetValue(IsLocked());
}

void DioramaGameData::LoadObjectThumbnailTexture() {
    if (!needReloadThumbSprite)
        return;
    const bool completed = isCompleted.Value();
    const std::string& atlas =
        completed ? dioramaTable->ColoredThumbAtlasPath : dioramaTable->NotColoredThumbAtlasPath;
    const std::string& sprite =
        completed ? dioramaTable->ColoredThumbSpriteName : dioramaTable->NotColoredThumbSpriteName;
    auto loader =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::IBundleSpriteLoader>();
    // Returns with the mark still set, so a later call tries again.
    if (!loader) {
        Log().Warn("No sprite loader for the thumbnail " + sprite + " of " + atlas);
        return;
    }
    // Cleared before the request goes out, so that a callback running at once without a sprite can
    // set it again.
    needReloadThumbSprite = false;
    // If request 1 fails after request 2 has started, 1 no longer matches the counter and the mark
    // is left alone.
    const std::uint64_t request = ++thumbnailRequest;
    // The weak pointer lets the diorama go while a load is running; the callback then does
    // nothing. It needs the diorama to be owned by a `shared_ptr`.
    std::weak_ptr<DioramaGameData> self = weak_from_this();
    loader->GetOrLoadAyncFromAssetBundle(atlas, sprite,
                                         [self, request](Service::IBundleSpriteLoader::SpriteHandle loaded) {
                                             auto data = self.lock();
                                             if (!data)
                                                 return;
                                             // The diorama cannot be tapped without its thumbnail: a failed last request is tried again.
                                             if (!loaded && request == data->thumbnailRequest)
                                                 data->needReloadThumbSprite = true;
                                             data->OnLoaded(std::move(loaded));
                                         });
}

void DioramaGameData::OnLoaded(Service::IBundleSpriteLoader::SpriteHandle sprite) {
    if (sprite)
        thumbnailSprite.SetValue(std::move(sprite));
}

void DioramaGameData::IncreaseUnlockAdWatchCount() {
    if (unlockAdWatchCount >= 255)
        return;
    ++unlockAdWatchCount;
    // Checked after the increment: with an `UnlockAdCount` of 3, the third advert sets the flag.
    if (unlockAdWatchCount >= dioramaTable->UnlockAdCount)
        isUnlockedByUserEffort = true;
}

}  // namespace Content::GameData
