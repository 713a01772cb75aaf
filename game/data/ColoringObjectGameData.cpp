/*
 * Keeps one colouring object's progress, unlock and thumbnail state on top of its read-only table
 * row, and turns that state into save bytes and back. Both constructors subscribe to the percent,
 * so setting it is what drives completion: the handler caps the value, raises the completion
 * state, reports it and sets the unlock flag. State, percent, flag and advert count then feed the
 * lock and save decisions. Thumbnails are requested from the sprite loader and come back through a
 * callback holding the object weakly, so an object must be owned by a shared pointer before it
 * asks for one.
 */
#include "game/data/ColoringObjectGameData.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/GameDataService.h"
#include "game/data/IGameDataAnalytics.h"
#include "game/data/SaveDataReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"

namespace Content::GameData {
namespace {

using Lock = TagManager::Table::Tag::ObjectLockType;
using State = ColoringObjectGameData::ColoringCompleteState;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<ColoringObjectGameData>();
}

constexpr std::uint8_t AdsRewardLockByte = static_cast<std::uint8_t>(Lock::Ads_Reward);

/// The file name of a path without its extension (both separators count).
std::string FileNameWithoutExtension(std::string_view path) {
    // The folder part is cut off first, so a dot in a folder name cannot be taken for the
    // extension: "a.b/tree" gives "tree".
    std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The last dot counts, so "tree.v2.prefab" gives "tree.v2".
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace

ColoringObjectGameData::SavedRecord ColoringObjectGameData::ReadRecord(SaveDataReader& reader) {
    SavedRecord saved;
    saved.id = reader.ReadInt32("colouring object id");
    saved.state = static_cast<State>(reader.ReadByte("colouring object state"));
    saved.percent = reader.ReadByte("colouring object percent");
    saved.unlockedByUserEffort = reader.ReadBool("colouring object unlock flag");
    // The flag and the lock byte steer how much is read. Reading too much or too little here would
    // shift every record that follows.
    if (!saved.unlockedByUserEffort) {
        saved.lockType = reader.ReadByte("colouring object lock type");
        if (saved.lockType == AdsRewardLockByte)
            saved.adWatchCount = reader.ReadByte("colouring object advert count");
    }
    return saved;
}

void ColoringObjectGameData::WriteRecord(Base::ByteWriter& writer, const SavedRecord& saved) {
    writer.WriteInt32(saved.id);
    writer.WriteUInt8(static_cast<std::uint8_t>(saved.state));
    writer.WriteUInt8(saved.percent);
    writer.WriteBool(saved.unlockedByUserEffort);
    // The branches must mirror `ReadRecord`, and they test the saved lock byte rather than a row,
    // because these records may have none.
    if (!saved.unlockedByUserEffort) {
        writer.WriteUInt8(saved.lockType);
        if (saved.lockType == AdsRewardLockByte)
            writer.WriteUInt8(saved.adWatchCount);
    }
}

ColoringObjectGameData::ColoringObjectGameData(std::shared_ptr<const ::ColoringObjectTable> row)
    : gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()),
      coloringObjectTableRaw(std::move(row)) {
    // Checked before the first dereference, the id on the next statement.
    if (!coloringObjectTableRaw)
        throw std::invalid_argument("coloringObjectTableRaw != null");
    id = coloringObjectTableRaw->Id;
    // Capturing the bare `this` works because the subscription is a member and ends with the
    // object.
    progressSubscription = completeProgress.SubscribeValueChanged(
        [this](const std::int32_t& percent) { OnCompleteProgressChanged(percent); });
}

ColoringObjectGameData::ColoringObjectGameData(std::shared_ptr<const ::ColoringObjectTable> row,
                                               const SavedRecord& saved)
    : gameDataService(
          Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>()),
      coloringObjectTableRaw(std::move(row)) {
    if (!coloringObjectTableRaw)
        throw std::invalid_argument("coloringObjectTableRaw != null");
    id = saved.id;
    completeState = saved.state;
    // A record with `NotCompleted` and 100 percent comes back as exactly that, and no completion
    // event is reported for it.
    completeProgress.SetValue(saved.percent);  // before the handler: a restored percent runs no rule
    isUnlockedByUserEffort = saved.unlockedByUserEffort;
    adWatchCount = saved.adWatchCount;
    progressSubscription = completeProgress.SubscribeValueChanged(
        [this](const std::int32_t& percent) { OnCompleteProgressChanged(percent); });
}

void ColoringObjectGameData::Save(Base::ByteWriter& writer) const {
    writer.WriteInt32(id);
    writer.WriteUInt8(static_cast<std::uint8_t>(completeState));
    // The handler caps the percent at 100 but does not raise negative values. Without the clamp,
    // -5 would be written as the byte 251.
    writer.WriteUInt8(static_cast<std::uint8_t>(std::clamp(completeProgress.Value(), 0, 100)));
    writer.WriteBool(isUnlockedByUserEffort);
    if (!isUnlockedByUserEffort) {
        // One local supplies both the byte written and the test for the advert count, so
        // `ReadRecord` takes the same branch when it reads the record back.
        auto lockType = static_cast<std::uint8_t>(coloringObjectTableRaw->ObjectLockType);
        writer.WriteUInt8(lockType);
        if (lockType == AdsRewardLockByte)
            writer.WriteUInt8(static_cast<std::uint8_t>(std::clamp(adWatchCount, 0, 255)));
    }
}

// An object left out of the save starts again fresh from its row, so a field newly added to the
// record also needs a condition here.
bool ColoringObjectGameData::IsNeedSave() const {
    return isUnlockedByUserEffort || completeState == State::FirstCompleteNotice ||
           completeState == State::Completed || completeProgress.Value() > 0 || adWatchCount > 0;
}

const std::string& ColoringObjectGameData::ObjectTemplateName() const {
    // The name is filled once and not reset, so the returned reference stays good for the object's
    // lifetime. An empty path yields a static string for the same reason.
    if (!objectTemplateName) {
        if (coloringObjectTableRaw->ObjectTemplateFilePath.empty()) {
            static const std::string none;
            return none;
        }
        objectTemplateName = FileNameWithoutExtension(coloringObjectTableRaw->ObjectTemplateFilePath);
    }
    return *objectTemplateName;
}

std::int32_t ColoringObjectGameData::ObjectLockTypeOrder() const {
    // Switching on the number lets values 2 and 3 be ranked without an enumerator. Value 7 is
    // placed right after 0, which moves 1 to 6 up by one rank each: 1 gives 2 and 6 gives 7.
    switch (static_cast<std::int32_t>(coloringObjectTableRaw->ObjectLockType)) {
        case 0:  // Free
            return 0;
        case 7:  // Ads_Inter
            return 1;
        case 1:  // Ads_Reward
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:  // Share
            return 5;
        case 5:  // Time
            return 6;
        case 6:  // Hidden
            return 7;
        default:
            return 999;
    }
}

void ColoringObjectGameData::SetComplteNotice(ColoringCompleteState state) {
    // Stops a repeated call from reporting the same completion twice.
    if (state == completeState)
        return;
    // Stored before the count is taken, so that this object is included: the third object to reach
    // the state reports 3.
    completeState = state;
    if (state != State::Completed && state != State::FirstCompleteNotice)
        return;
    std::shared_ptr<Service::GameDataService> service = gameDataService.lock();
    // The service is held weakly; once it is gone the event still goes out, with a count of 0.
    std::int32_t count = service ? service->GetColoringObjectCountMatched(state) : 0;
    IGameDataAnalytics* analytics = IGameDataAnalytics::Current();
    if (!analytics)
        return;
    if (state == State::Completed)
        analytics->Log_Event_Obj_Complete(ObjectTemplateName(), count);
    else
        analytics->Log_Event_Obj_FirstCompleteNotice(ObjectTemplateName(), count);
}

void ColoringObjectGameData::OnCompleteProgressChanged(std::int32_t percent) {
    if (percent > 100) {
        // Setting 100 is a change of its own and runs this handler again. For 130, the nested call
        // with 100 does the completion step, which is why this one returns at once.
        completeProgress.SetValue(100);
        return;
    }
    // The state test keeps an object already noticed or completed from being moved back to the
    // notice when it reaches 100 again. Dropping below 100 later does not undo the state or the
    // unlock.
    if (percent == 100 && completeState == State::NotCompleted) {
        SetComplteNotice(State::FirstCompleteNotice);
        isUnlockedByUserEffort = true;
    }
}

std::string ColoringObjectGameData::CompleteProgressPercentText() const {
    return std::to_string(completeProgress.Value()) + "%";
}

// The percent test matters for an object restored at 100 while still `NotCompleted`, since
// restoring does not raise its state.
bool ColoringObjectGameData::IsColoringCompleted() const {
    return completeState == State::FirstCompleteNotice || completeState == State::Completed ||
           completeProgress.Value() == 100;
}

void ColoringObjectGameData::IncreaseAdWatchCount() {
    // 255 is the most the save's single byte can hold.
    if (adWatchCount >= 255)
        return;
    ++adWatchCount;
    // With an `UnlockAdCount` of 3 the third advert unlocks; with 0 the first one does, as the
    // test runs after the increment.
    if (adWatchCount >= coloringObjectTableRaw->UnlockAdCount)
        isUnlockedByUserEffort = true;
}

bool ColoringObjectGameData::IsLocked() const {
    if (isUnlockedByUserEffort || completeState == State::Completed ||
        completeState == State::FirstCompleteNotice)
        return false;
    // The advert types and values 2 and 3 count as not locked, even with no advert watched. A
    // false result therefore does not say that enough adverts have been seen.
    Lock lock = coloringObjectTableRaw->ObjectLockType;
    return lock == Lock::Share || lock == Lock::Time || lock == Lock::Hidden;
}

void ColoringObjectGameData::LoadObjectThumbnail() {
    // The reference points into the row, which this object keeps alive.
    const std::string& target = completeProgress.Value() < 100
                                    ? coloringObjectTableRaw->ThumbIncompleteSpriteName
                                    : coloringObjectTableRaw->ThumbCompleteSpriteName;
    // Worked out before the current names are overwritten, as it compares with the previous
    // request. Going from 40 to 60 percent keeps the incomplete sprite and requests nothing, while
    // reaching 100 asks for the complete one if its name differs.
    bool needLoad =
        currentThumbnailSpriteName.empty() || (!target.empty() && target != currentThumbnailSpriteName);
    currentThumbnailAtlasPath = coloringObjectTableRaw->ThumbSpriteAtlasPath;
    currentThumbnailSpriteName = target;
    if (!needLoad)
        return;
    auto loader =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::IBundleSpriteLoader>();
    if (!loader) {
        Log().Warn("No sprite loader for the thumbnail " + currentThumbnailSpriteName + " of " +
                   currentThumbnailAtlasPath);
        return;
    }
    // The loader may answer after the object has gone. A strong pointer in the callback would keep
    // it alive until then; the weak one lets the answer be dropped.
    std::weak_ptr<ColoringObjectGameData> self = weak_from_this();
    loader->GetOrLoadAyncFromAssetBundle(currentThumbnailAtlasPath, currentThumbnailSpriteName,
                                         [self](Service::IBundleSpriteLoader::SpriteHandle sprite) {
                                             if (auto data = self.lock())
                                                 data->LoadedThumbnail(std::move(sprite));
                                         });
}

// Goes through the property, so that whoever observes the thumbnail learns of the new sprite.
void ColoringObjectGameData::LoadedThumbnail(Service::IBundleSpriteLoader::SpriteHandle sprite) {
    thumbnailSprite.SetValue(std::move(sprite));
}

}  // namespace Content::GameData
