/*
 * Checks the saved game records (settings, player, item, tutorial, coloring object and diorama)
 * and what they send out. A test makes a record from a table row or through the service, changes
 * it, and then looks at its values, its change notifications, the analytics events, the log or the
 * sprite requests. The base fixture supplies the service, clock, tables and log, while a sprite
 * loader and an analytics double defined here hold back deliveries and note reports. Several
 * checks depend on the steps before them, since a record remembers what it has already reported or
 * requested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/ColoringObjectGameData.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataSave.h"
#include "game/data/GameSettingsGameData.h"
#include "game/data/IBundleSpriteLoader.h"
#include "game/data/IGameDataAnalytics.h"
#include "game/data/ItemGameData.h"
#include "game/data/PlayerGameData.h"
#include "game/data/SaveDataReader.h"
#include "game/data/TutorialGameData.h"
#include "platform/engine/Application.h"
#include "tests/game/data/GameDataTest.h"

namespace GameDataTests {
namespace {

using Content::GameData::ColoringObjectGameData;
using Content::GameData::DioramaGameData;
using Content::GameData::GameSettingsGameData;
using Content::GameData::ItemGameData;
using Content::GameData::PlayerGameData;
using Content::GameData::TutorialGameData;
using SpriteHandle = Content::Service::IBundleSpriteLoader::SpriteHandle;

/// Records every sprite request; the test delivers.
class FakeSpriteLoader : public Content::Service::IBundleSpriteLoader {
public:
    struct Request {
        std::string atlas;
        std::string sprite;
        SpriteCallback onLoaded;
    };
    // Copies both names, because the views may not outlive the call, and keeps the callback
    // without running it. A test can thus deliver late, more than once, or after the record is
    // gone.
    void GetOrLoadAyncFromAssetBundle(std::string_view atlasPath, std::string_view spriteName,
                                      SpriteCallback onLoaded) override {
        requests.push_back({std::string(atlasPath), std::string(spriteName), std::move(onLoaded)});
    }
    std::vector<Request> requests;
};

/// A non-empty sprite handle; game data never looks inside a sprite, so any address serves.
SpriteHandle SomeSprite() {
    // The handle shares ownership of the int but points to its address as if it were a sprite, so
    // it must not be dereferenced. The static owner makes handles from separate calls compare
    // equal.
    static auto owner = std::make_shared<int>(0);
    return SpriteHandle(owner, reinterpret_cast<const Engine::Sprite*>(owner.get()));
}

class GameDataRecordsTest : public GameDataTest {
protected:
    // Adds each property name the record raises from now on to `raised`. The returned list is a
    // copy made at this moment, so tests read the member instead.
    std::vector<std::string> Notifications(Mvvm::ObservableObject& record) {
        subscriptions.push_back(
            record.SubscribePropertyChanged([this](std::string_view name) { raised.emplace_back(name); }));
        return raised;
    }
    int EventCount(std::string_view name) const {
        int count = 0;
        for (const auto& event : analytics->Events())
            count += event.name == name ? 1 : 0;
        return count;
    }

    std::vector<std::string> raised;
    // Declared after `raised`, so the subscriptions are destroyed before the list their callbacks
    // write to.
    std::vector<Mvvm::Subscription> subscriptions;
};

TEST_F(GameDataRecordsTest, SettingsReadThePreferenceEachTimeAndWriteItAtOnce) {
    Storage::SaveFacility facility(Engine::Application::PersistentDataPath());
    // An absent preference means on, 1 means on, and any other stored number tried here, such as 2
    // or -1, means off.
    const std::pair<std::optional<int>, bool> cases[] = {
        {std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, on] : cases) {
        Storage::IntPreferences prefs(facility);
        if (stored)
            ASSERT_TRUE(prefs.SetInt("SFXOn", *stored));
        GameSettingsGameData settings{Storage::IntPreferences(facility)};
        EXPECT_EQ(settings.SFXOn(), on) << (stored ? *stored : 99);
        EXPECT_TRUE(settings.BGMOn());
        // Clears the stored value, so the next case, and above all one with nothing stored,
        // doesn't read what this one wrote.
        std::filesystem::remove_all(Engine::Application::PersistentDataPath());
    }

    GameSettingsGameData settings{Storage::IntPreferences(facility)};
    Notifications(settings);
    settings.SetVibrationPaintStartOn(false);
    // The fallback 9 is neither 0 nor 1, so a missing entry can't pass for a written one.
    EXPECT_EQ(Storage::IntPreferences(facility).GetInt("VibrationPaintStartOn", 9), 0);
    settings.SetVibrationPaintStartOn(false);  // unchanged: no notification, still written
    EXPECT_EQ(raised, (std::vector<std::string>{"VibrationPaintStartOn"}));
    std::filesystem::remove_all(Engine::Application::PersistentDataPath());
    settings.SetVibrationPaintStartOn(false);
    // The record held false already, yet the entry is back after its storage was deleted; an early
    // return on an unchanged value would lose it.
    EXPECT_EQ(Storage::IntPreferences(facility).GetInt("VibrationPaintStartOn", 9), 0);
    settings.SetBGMOn(true);
    EXPECT_EQ(Storage::IntPreferences(facility).GetInt("BGMOn", 9), 1);
}

TEST_F(GameDataRecordsTest, PlayerReadsItsRowAndStampsWithTheTrustedClock) {
    PlayerGameData player(AddPlayerRow());
    EXPECT_EQ(player.Id(), 1);
    EXPECT_EQ(player.RewardAdAccumImpressionCount(), 0);
    EXPECT_FALSE(player.ReviewRequestConfirmed());
    EXPECT_FALSE(player.IsValidLastPlayStampUnitTime());
    EXPECT_EQ(player.HintItemId(), 2);
    EXPECT_EQ(player.MagicItemTutorialRewardCount(), 6);
    EXPECT_EQ(player.BombItemAdsRechargeCount(), 7);
    EXPECT_TRUE(player.RecordLastPlayUnixTime());
    EXPECT_EQ(player.LastPlayStampUnixTime(), NowMilliseconds());
    EXPECT_TRUE(player.IsValidLastPlayStampUnitTime());
    player.IncRewardAdAccumImpressionCount();
    player.ConfirmReviewRequest();
    EXPECT_EQ(player.RewardAdAccumImpressionCount(), 1);
    EXPECT_TRUE(player.ReviewRequestConfirmed());

    PlayerGameData rowless(nullptr);
    EXPECT_EQ(rowless.BombItemId(), 0);

    // A negative saved stamp is no last play.
    std::vector<std::uint8_t> record =
        Bytes().I32(1).Fill(8).U8(0).U16(70000 % 65536).Fill(2).I64(5).I64(-5).Fill(16);
    // The version has to be set before the record is built, because the constructor reads the
    // fields straight away. The bytes put the first-play stamp, 5, before the last-play stamp, -5.
    Content::GameData::SaveDataReader reader(record);
    reader.SetVersion(8);
    PlayerGameData saved(reader);
    EXPECT_FALSE(saved.IsValidLastPlayStampUnitTime());
    EXPECT_EQ(saved.FirstPlayStampUnixTime(), 5);
}

TEST_F(GameDataRecordsTest, RewardCounterAboveSixteenBitsIsSavedAtItsLargest) {
    PlayerGameData player(AddPlayerRow());
    // 65537 is two above the largest 16-bit value. Cut to its low bits it would be saved as 1; the
    // two bytes at offset 13, after 4 + 8 + 1 earlier ones, must read 0xFFFF instead.
    for (int i = 0; i < 65537; ++i)
        player.IncRewardAdAccumImpressionCount();
    Base::ByteWriter writer;
    player.Save(writer);
    EXPECT_EQ(writer.Bytes()[13], 0xFF);
    EXPECT_EQ(writer.Bytes()[14], 0xFF);
}

TEST_F(GameDataRecordsTest, ItemStackGrowsOnlyByAPositiveCount) {
    ItemGameData item(AddItemRow(2, ItemKind::Hint, 3));
    EXPECT_EQ(item.ItemType(), ItemKind::Hint);
    EXPECT_EQ(item.ItemAdsRechargeCountText(), "X 3");
    EXPECT_EQ(item.ItemRechargeIconSpriteName(), "icon2");
    EXPECT_EQ(ItemGameData::ItemRechargeIconSpriteAtlasName, "SpriteAtlas/CommonUIAtlas.spriteatlas");
    std::vector<std::int32_t> changes;
    auto token =
        item.ItemStackCount().SubscribeValueChanged([&](const std::int32_t& v) { changes.push_back(v); });
    item.IncreaseItemCount(-1);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "IncreaseItemCount is minus"));
    item.IncreaseItemCount(0);
    item.IncreaseItemCount(4);
    // 4 plus the largest 32-bit value would overflow, so the stack stops at that largest value.
    // The calls with -1 and 0 add no entry to `changes`.
    item.IncreaseItemCount(0x7FFFFFFF);
    EXPECT_EQ(changes, (std::vector<std::int32_t>{4, 0x7FFFFFFF}));
}

TEST_F(GameDataRecordsTest, TutorialFlagsNotifyUnderTheirNamesOnlyWhenChanged) {
    TutorialGameData tutorial;
    Notifications(tutorial);
    tutorial.SetTutorialCompleted(true);
    tutorial.SetTutorialCompleted(true);
    tutorial.SetColoringToolTipCompleted(true);
    tutorial.SetBombToolTipCompleted(true);
    tutorial.SetMagicToolTipCompleted(true);
    // Flags start as false, so this call changes nothing and raises nothing; seven calls give five
    // notifications.
    tutorial.SetHintToolTipCompleted(false);
    tutorial.SetHintToolTipCompleted(true);
    EXPECT_EQ(raised, (std::vector<std::string>{"TutorialCompleted", "ColoringToolTipCompleted",
                                                "BombToolTipCompleted", "MagicToolTipCompleted",
                                                "HintToolTipCompleted"}));
    EXPECT_EQ(TutorialGameData::TutorialTargetDioramaId, 100033);
    EXPECT_EQ(TutorialGameData::TutorialTargetColoringObjectId, 103301);
}

TEST_F(GameDataRecordsTest, ReachingFullProgressGivesTheNoticeOnceAndUnlocksTheObject) {
    auto object = std::make_shared<ColoringObjectGameData>(AddObjectRow(103301, 100033, Lock::Time));
    EXPECT_EQ(object->ObjectTemplateName(), "Object103301");
    EXPECT_EQ(object->CompleteProgressPercentText(), "0%");
    EXPECT_FALSE(object->IsNeedSave());
    object->CompleteProgress().SetValue(37);
    EXPECT_TRUE(object->IsNeedSave());
    EXPECT_TRUE(object->IsLocked());
    // 120 is held to 100. Reaching 100 moves the state to the first notice, reports it once and
    // unlocks the object, though its row locks it by time.
    object->CompleteProgress().SetValue(120);
    EXPECT_EQ(object->CompleteProgress().Value(), 100);
    EXPECT_EQ(object->CurrColoringCompleteState(), State::FirstCompleteNotice);
    EXPECT_TRUE(object->IsUnlockedByUserEffort());
    EXPECT_FALSE(object->IsLocked());
    EXPECT_EQ(EventCount("Obj_FirstCompleteNotice"), 1);

    object->SetComplteNotice(State::Completed);
    EXPECT_EQ(EventCount("Obj_Complete"), 1);
    object->SetComplteNotice(State::Completed);
    // Dropping to 99 and coming back to 100 must not bring the first notice back: the state stays
    // Completed and neither event is sent again.
    object->CompleteProgress().SetValue(99);
    object->CompleteProgress().SetValue(100);
    EXPECT_EQ(object->CurrColoringCompleteState(), State::Completed);
    EXPECT_EQ(EventCount("Obj_Complete"), 1);
    EXPECT_EQ(EventCount("Obj_FirstCompleteNotice"), 1);
}

TEST_F(GameDataRecordsTest, CompletionReportsCountTheGamesObjectsInThatStateThisOneIncluded) {
    AddSampleRows();
    ASSERT_TRUE(service->CreateNewGameData());
    // Puts another object of the game into the Completed state; clearing the analytics then drops
    // its own report. So the first notice below counts 1, and the completion counts 2, this object
    // and 103401. The new state must be stored before the count is taken.
    service->GetColoringObjectGameData(103401)->SetComplteNotice(State::Completed);
    analytics->Clear();
    auto object = service->GetColoringObjectGameData(103301);
    object->CompleteProgress().SetValue(100);
    object->SetComplteNotice(State::Completed);
    ASSERT_EQ(analytics->Events().size(), 2u);
    EXPECT_EQ(analytics->Events()[0].name, "Obj_FirstCompleteNotice");
    EXPECT_EQ(analytics->Events()[0].parameters.at(0).value, "Object103301");
    EXPECT_EQ(analytics->Events()[0].parameters.at(1).value, "1");
    EXPECT_EQ(analytics->Events()[1].name, "Obj_Complete");
    EXPECT_EQ(analytics->Events()[1].parameters.at(1).value, "2");
}

/// Records the completion reports game data sends through its analytics interface.
class RecordingAnalytics : public Content::GameData::IGameDataAnalytics {
public:
    void Log_Event_Obj_FirstCompleteNotice(std::string_view objectName, std::int32_t count) override {
        reports.push_back("first " + std::string(objectName) + " " + std::to_string(count));
    }
    void Log_Event_Obj_Complete(std::string_view objectName, std::int32_t count) override {
        reports.push_back("complete " + std::string(objectName) + " " + std::to_string(count));
    }
    std::vector<std::string> reports;
};

TEST_F(GameDataRecordsTest, CompletionReportsGoThroughTheInstalledAnalyticsOrNowhere) {
    using Content::GameData::IGameDataAnalytics;
    // Static, so the captureless lambda below can return its address. It also survives a repeated
    // run of the test in the same process, which is why the list is cleared first.
    static RecordingAnalytics recording;
    recording.reports.clear();
    auto object = std::make_shared<ColoringObjectGameData>(AddObjectRow(103301, 100033));

    // Install hands back the source it replaces. That source has to be kept and put back, or later
    // tests would report to the recorder.
    IGameDataAnalytics::Source previous =
        IGameDataAnalytics::Install([]() -> IGameDataAnalytics* { return nullptr; });
    // With a null analytics the report is dropped but the state still changes, so the recorder
    // later holds just the completion.
    object->SetComplteNotice(State::FirstCompleteNotice);
    IGameDataAnalytics::Install([]() -> IGameDataAnalytics* { return &recording; });
    object->SetComplteNotice(State::Completed);
    IGameDataAnalytics::Install(previous);

    // The count is 0 because this object was built directly from a row and the service holds no
    // objects.
    EXPECT_EQ(recording.reports, (std::vector<std::string>{"complete Object103301 0"}));
    EXPECT_TRUE(analytics->Events().empty());
    object->SetComplteNotice(State::FirstCompleteNotice);  // the service's own source is back
    EXPECT_EQ(EventCount("Obj_FirstCompleteNotice"), 1);
}

TEST_F(GameDataRecordsTest, OnlySharedTimedAndHiddenObjectsAreLockedUntilUnlocked) {
    const std::pair<Lock, bool> cases[] = {
        {Lock::Free, false}, {Lock::Ads_Reward, false}, {Lock::Open_A, false}, {Lock::Open_B, false},
        {Lock::Share, true}, {Lock::Time, true},        {Lock::Hidden, true},  {Lock::Ads_Inter, false}};
    std::int32_t id = 1;
    for (auto [lock, locked] : cases) {
        // Each row needs two adverts. The first leaves the lock as it was, and the second opens
        // the object whatever its lock type.
        ColoringObjectGameData object(AddObjectRow(id++, 1, lock, 1, 2));
        EXPECT_EQ(object.IsLocked(), locked) << static_cast<int>(lock);
        object.IncreaseAdWatchCount();
        EXPECT_EQ(object.IsLocked(), locked);
        object.IncreaseAdWatchCount();  // reaches UnlockAdCount 2
        EXPECT_FALSE(object.IsLocked());
        EXPECT_TRUE(object.IsNeedSave());
    }
}

TEST_F(GameDataRecordsTest, ObjectThumbnailIsRequestedWhenNoneWasOrTheFittingNameChanged) {
    auto loader = std::make_shared<FakeSpriteLoader>();
    auto object = std::make_shared<ColoringObjectGameData>(AddObjectRow(7, 1));
    object->LoadObjectThumbnail();
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "No sprite loader"));  // none registered yet
    EXPECT_EQ(object->CurrentThumbnailSpriteName(), "todo7");

    Container().Register<Content::Service::IBundleSpriteLoader>(loader);
    object->LoadObjectThumbnail();
    EXPECT_TRUE(loader->requests.empty());  // that name was requested already
    object->CompleteProgress().SetValue(100);
    object->LoadObjectThumbnail();
    ASSERT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(loader->requests[0].atlas, "Thumbs");
    EXPECT_EQ(loader->requests[0].sprite, "done7");
    SpriteHandle sprite = SomeSprite();
    loader->requests[0].onLoaded(sprite);
    EXPECT_EQ(object->ThumbnailSprite().Value(), sprite);
    object->LoadedThumbnail(nullptr);  // an empty sprite is stored as it arrives
    EXPECT_EQ(object->ThumbnailSprite().Value(), nullptr);

    // A delivery after the record is gone goes nowhere.
    auto other = std::make_shared<ColoringObjectGameData>(AddObjectRow(8, 1));
    other->LoadObjectThumbnail();
    // The loader still holds this record's callback, and `back()` picks it out below. The callback
    // can't rely on the record being alive, nor keep it alive itself.
    other.reset();
    loader->requests.back().onLoaded(sprite);
}

TEST_F(GameDataRecordsTest, DioramaCountsOnlyCompletedObjects) {
    AddDioramaRow(10, 1);
    AddDioramaRow(20, 1);
    for (std::int32_t id : {101, 102, 103})
        AddObjectRow(id, 10);
    PrepareTables();
    service->AddColoringObjectGameDatasFromTable(Table::ColoringObjectTable);
    service->AddDioramaGameDatasFromTable(Table::DioramaTable);
    auto diorama = service->GetDioramaGameData(10);
    EXPECT_EQ(diorama->ColoringObjectCount().Value(), -1);  // until the first update
    for (std::int32_t id : {101, 102, 103})
        service->GetColoringObjectGameData(id)->SetComplteNotice(State::Completed);
    // The counts are refreshed by UpdateData, not by the objects' own state changes, so it has to
    // run before they are read.
    diorama->UpdateData();
    EXPECT_EQ(diorama->ColoringObjectCount().Value(), 3);
    EXPECT_EQ(diorama->ColoringObjectCompleteCount().Value(), 3);
    EXPECT_TRUE(diorama->IsCompleted().Value());
    EXPECT_TRUE(diorama->IsAnyObjCompleted().Value());
    EXPECT_TRUE(service->IsDioramaCompleted(10));
    EXPECT_EQ(service->GetCompletedDioramaCount(), 1);

    // An object at its first notice has full progress but doesn't count as completed, so the total
    // falls from 3 to 2.
    service->GetColoringObjectGameData(102)->SetComplteNotice(State::FirstCompleteNotice);
    diorama->UpdateData();
    EXPECT_FALSE(diorama->IsCompleted().Value());
    EXPECT_EQ(diorama->ColoringObjectCompleteCount().Value(), 2);
    EXPECT_FALSE(service->IsDioramaCompleted(10));

    auto empty = service->GetDioramaGameData(20);
    // Zero of zero objects must not pass for a finished diorama, which a bare comparison of the
    // two counts would allow.
    empty->UpdateData();
    EXPECT_EQ(empty->ColoringObjectCount().Value(), 0);
    EXPECT_EQ(empty->ColoringObjectCompleteCount().Value(), 0);
    EXPECT_FALSE(empty->IsCompleted().Value());
    log.Clear();
    EXPECT_FALSE(service->IsDioramaCompleted(20));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "ColoringObjectIdList Empty"));
}

TEST_F(GameDataRecordsTest, ADioramaIsNewForFourteenDaysAfterItsLocalOpeningTime) {
    // The opening times are all worked out from this one reading. The limit of 14 days, 1,209,600
    // seconds, is inclusive: at exactly that age a diorama is new, and one second later it is not.
    // An opening time still to come doesn't count as new.
    const DateTime now = Now();
    struct Case {
        const char* name;
        bool timeOpen;
        std::string openTime;
        bool isNew;
    };
    const Case cases[] = {
        {"exactly 14 days ago", true, LocalText(now.AddSeconds(-14 * 86400.0)), true},
        {"14 days and a second ago", true, LocalText(now.AddSeconds(-14 * 86400.0 - 1)), false},
        {"an hour ago", true, LocalText(now.AddSeconds(-3600)), true},
        {"in the future", true, LocalText(now.AddSeconds(60)), false},
        {"not time-open but with a text", false, LocalText(now.AddSeconds(-86400)), true},
        {"not time-open, no text", false, "", false},
        {"malformed text", true, "June 1st", false},
        {"time-open without a text", true, "", false},
        // Read as UTC it would lie 9 hours further back, 14 days and 8 hours ago.
        {"local, not UTC", true,
         Brimlow::Utils::TimeUtil::ToLocalTime(now.AddSeconds(-14 * 86400.0 + 3600)).ToString(), true},
    };
    std::int32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto diorama =
            std::make_shared<DioramaGameData>(AddDioramaRow(id++, 1, 1, true, c.timeOpen, c.openTime));
        diorama->UpdateData();
        EXPECT_EQ(diorama->IsNew().Value(), c.isNew) << c.openTime;
        EXPECT_FALSE(diorama->IsShowLockAds().Value());
    }
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "OpenTime is not a date and time"));
}

TEST_F(GameDataRecordsTest, DioramaThumbnailIsRequestedOnceAndAgainAfterACompletionChange) {
    auto loader = std::make_shared<FakeSpriteLoader>();
    Container().Register<Content::Service::IBundleSpriteLoader>(loader);
    AddDioramaRow(10, 1);
    AddObjectRow(101, 10);
    PrepareTables();
    service->AddColoringObjectGameDatasFromTable(Table::ColoringObjectTable);
    service->AddDioramaGameDatasFromTable(Table::DioramaTable);
    auto diorama = service->GetDioramaGameData(10);
    diorama->LoadObjectThumbnailTexture();
    diorama->LoadObjectThumbnailTexture();
    ASSERT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(loader->requests[0].sprite, "notColored");
    loader->requests[0].onLoaded(nullptr);  // an empty sprite leaves the thumbnail
    EXPECT_EQ(diorama->ThumbnailSprite().Value(), nullptr);
    SpriteHandle sprite = SomeSprite();
    loader->requests[0].onLoaded(sprite);
    EXPECT_EQ(diorama->ThumbnailSprite().Value(), sprite);
    // An empty delivery after a good one must not wipe the picture already shown, unlike the
    // coloring object, which stores an empty sprite.
    loader->requests[0].onLoaded(nullptr);
    EXPECT_EQ(diorama->ThumbnailSprite().Value(), sprite);

    service->GetColoringObjectGameData(101)->SetComplteNotice(State::Completed);
    // Brings the diorama's completion up to date before the load, which then picks "colored"
    // instead of "notColored".
    diorama->UpdateData();
    diorama->LoadObjectThumbnailTexture();
    diorama->LoadObjectThumbnailTexture();
    ASSERT_EQ(loader->requests.size(), 2u);
    EXPECT_EQ(loader->requests[1].sprite, "colored");
    EXPECT_EQ(loader->requests[1].atlas, "Atlas/10");
}

TEST_F(GameDataRecordsTest, AFailedDioramaThumbnailIsRequestedAgainByTheNextLoad) {
    AddDioramaRow(10, 1);
    AddObjectRow(101, 10);
    PrepareTables();
    service->AddDioramaGameDatasFromTable(Table::DioramaTable);
    auto diorama = service->GetDioramaGameData(10);
    // Unlike a coloring object, a diorama keeps its need to load when no loader is registered, so
    // the same call works once there is one.
    diorama->LoadObjectThumbnailTexture();  // no loader registered: nothing asked, the mark stays
    EXPECT_TRUE(diorama->NeedReloadThumbSprite());

    auto loader = std::make_shared<FakeSpriteLoader>();
    Container().Register<Content::Service::IBundleSpriteLoader>(loader);
    diorama->LoadObjectThumbnailTexture();
    ASSERT_EQ(loader->requests.size(), 1u);
    EXPECT_FALSE(diorama->NeedReloadThumbSprite());
    // Sending the request cleared the mark, and this empty delivery sets it again, so the next
    // load makes a second request.
    loader->requests[0].onLoaded(nullptr);  // the atlas could not be had
    EXPECT_TRUE(diorama->NeedReloadThumbSprite());
    diorama->LoadObjectThumbnailTexture();
    ASSERT_EQ(loader->requests.size(), 2u);
    loader->requests[1].onLoaded(SomeSprite());
    EXPECT_FALSE(diorama->NeedReloadThumbSprite());
    diorama->LoadObjectThumbnailTexture();
    EXPECT_EQ(loader->requests.size(), 2u);

    // A late failure of an older request asks for nothing once a newer one is under way.
    loader->requests[0].onLoaded(nullptr);
    // The callback has to know which request it belongs to; otherwise this old failure would set
    // the mark again and fetch a picture that has already arrived.
    EXPECT_FALSE(diorama->NeedReloadThumbSprite());
}

TEST_F(GameDataRecordsTest, AdvertCountsStopAt255AndUnlockAtTheRowsCount) {
    auto row = AddDioramaRow(10, 1);
    // 300 lies above the cap of 255, so even 400 adverts leave the diorama locked: the count stops
    // short of what the row asks for.
    row->UnlockAdCount = 300;
    DioramaGameData diorama(row);
    for (int i = 0; i < 400; ++i)
        diorama.IncreaseUnlockAdWatchCount();
    EXPECT_EQ(diorama.UnlockAdWatchCount(), 255);
    EXPECT_FALSE(diorama.IsUnlockedByUserEffort());

    ColoringObjectGameData object(AddObjectRow(1, 10, Lock::Ads_Reward, 1, 3));
    object.IncreaseAdWatchCount();
    object.IncreaseAdWatchCount();
    // Two of the three adverts are not enough; the unlock comes with the one that reaches the
    // row's count.
    EXPECT_FALSE(object.IsUnlockedByUserEffort());
    object.IncreaseAdWatchCount();
    EXPECT_TRUE(object.IsUnlockedByUserEffort());
}

}  // namespace
}  // namespace GameDataTests
