/*
 * Checks how a save reaches the disk, comes back and is recovered, first through SaveFacility and
 * GameDataSave directly, then through BrimlowGameClient. Both fixtures share one data directory,
 * where the current save, its previous copy and the files set aside sit side by side under names
 * built from "save.dat". A test puts files there or takes them away, runs a load or a save, and
 * then compares the names left on disk, the unframed payloads and the log. Expected bytes come
 * from SaveBlob, so a payload is checked against the in-memory game and not against fixed data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataSave.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/storage/SaveFacility.h"
#include "tests/game/data/GameDataTest.h"

namespace GameDataTests {
namespace {

using Content::Game::BrimlowGameClient;
using Content::GameData::GameDataSave;
using Storage::SaveFacility;

/// The save file through the facility and through the game client, in the test's data directory.
class SaveFileTest : public GameDataTest {
protected:
    SaveFileTest() { AddSampleRows(); }

    // Asks for the persistent data path on each call, so after SetPersistentDataPath the same name
    // points into the new directory.
    std::filesystem::path PathOf(std::string_view name) const { return DataPath() / std::string(name); }
    static std::filesystem::path DataPath() { return Engine::Application::PersistentDataPath(); }
    bool Has(std::string_view name) const { return std::filesystem::exists(PathOf(name)); }
    // Gives the payload without its frame. A missing file, a frame that cannot be opened and an
    // empty payload all come back as an empty vector, so only a comparison with non-empty bytes
    // proves that the file is there and whole.
    std::vector<std::uint8_t> Payload(std::string_view name) const {
        std::string error;
        auto file = Base::Files::ReadAll(PathOf(name));
        auto payload = file ? SaveFacility::Unframe(*file, error) : std::nullopt;
        return payload ? *payload : std::vector<std::uint8_t>{};
    }
    /// Flips one byte inside the payload of the file on disk, so its checksum no longer matches.
    void Damage(std::string_view name) const {
        std::fstream file(PathOf(name), std::ios::in | std::ios::out | std::ios::binary);
        // Seeking past the header leaves the frame's own fields intact. Payload byte 5 is the
        // second byte of the little-endian player id, which is 0 for player 1, so writing 0x5A
        // there does change the data.
        file.seekp(static_cast<std::streamoff>(SaveFacility::HeaderSize + 5));
        file.put('\x5A');
    }
    /// A saved game with one object at 30 percent (written twice, so a previous copy exists).
    std::vector<std::uint8_t> WriteGoodSave(int times = 1) {
        // A service of its own holds the written game, so the fixture's `service` stays empty and
        // a later load into it proves that the data came from the file.
        Content::Service::GameDataService game;
        EXPECT_TRUE(game.CreateNewGameData());
        game.GetColoringObjectGameData(103301)->CompleteProgress().SetValue(30);
        GameDataSave writer;
        // With times = 2 the second save turns the first into save.dat.bak, and both copies hold
        // the same payload. With the default of 1 there is no previous copy to fall back on.
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(writer.Save(game));
        return SaveBlob(game);
    }

    SaveFacility facility{DataPath()};
    GameDataSave save;
};

TEST_F(SaveFileTest, SavesToTheFacilitysDefaultFileAndLoadsItBack) {
    EXPECT_FALSE(GameDataSave::DefaultSaveFileExists());
    std::vector<std::uint8_t> blob = WriteGoodSave();
    EXPECT_TRUE(GameDataSave::DefaultSaveFileExists());
    EXPECT_EQ(Payload(SaveFacility::DefaultFileName), blob);
    // The fixture's service has had no game created in it, so equal blobs can only come from the
    // load.
    ASSERT_TRUE(save.Load(*service));
    EXPECT_EQ(SaveBlob(*service), blob);
}

// None of these cases leaves a previous copy, so the load has nothing to fall back on and must
// fail.
TEST_F(SaveFileTest, AnUnusableFileIsSetAsideAndNothingIsLoaded) {
    struct Case {
        const char* name;
        // Stored as a function so that it runs inside the loop, after the old files and log lines
        // are gone. An ASSERT inside it ends only the lambda, not the test.
        std::function<void()> make;
        const char* logged;
    };
    const Case cases[] = {
        {"empty payload", [&] { ASSERT_TRUE(facility.WriteBytes({})); }, "the save file is empty"},
        {"file of no bytes",
         [&] { ASSERT_TRUE(Base::Files::WriteAtomic(PathOf("save.dat"), std::string_view())); },
         "empty file"},
        {"data ends inside a record",
         [&] {
             std::vector<std::uint8_t> blob = WriteGoodSave();
             // The blob ends with a 6-byte diorama record, so cutting 4 bytes leaves just half of
             // its id.
             blob.resize(blob.size() - 4);
             // Without this removal WriteBytes would keep the good save as save.dat.bak, and the
             // load would succeed from that copy. WriteBytes frames the shortened data afresh, so
             // the checksum matches and the failure comes from reading the records.
             std::filesystem::remove(PathOf("save.dat"));
             ASSERT_TRUE(facility.WriteBytes(blob));
         },
         "data ends inside"},
        {"checksum mismatch",
         [&] {
             WriteGoodSave();
             Damage("save.dat");
         },
         "checksum mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover previous copy would let the next case load, and a leftover damaged file would
        // satisfy the check below without the load having done anything. Removing a name that does
        // not exist is no error.
        for (auto name : {"save.dat", "save.dat.bak", "save.dat.damaged"})
            std::filesystem::remove(PathOf(name));
        log.Clear();
        c.make();
        Content::Service::GameDataService loaded;
        GameDataSave reader;
        EXPECT_FALSE(reader.Load(loaded));
        // A failed load must leave the service without a game that could be saved.
        EXPECT_FALSE(loaded.IsPossibleSave());
        EXPECT_FALSE(Has("save.dat"));
        EXPECT_TRUE(Has("save.dat.damaged"));
        EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Load failed,"));
        EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, c.logged));
    }
}

TEST_F(SaveFileTest, ADamagedFileWithAPreviousGoodCopyLoadsThatCopy) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"checksum mismatch", [&] { Damage("save.dat"); }},
        {"data ends inside a record",
         [&] {
             std::vector<std::uint8_t> cut = Payload("save.dat");
             // 40 bytes end inside the player record, in the reserved field at offsets 37 to 44.
             cut.resize(40);
             // Written as the file itself so that the previous copy stays the good one.
             ASSERT_TRUE(Base::Files::WriteAtomic(PathOf("save.dat"), SaveFacility::Frame(cut)));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto name : {"save.dat", "save.dat.bak", "save.dat.damaged"})
            std::filesystem::remove(PathOf(name));
        // Two saves are needed here: the damage touches save.dat alone, and the load has to find
        // the equal copy beside it.
        std::vector<std::uint8_t> good = WriteGoodSave(2);
        c.damage();
        Content::Service::GameDataService loaded;
        GameDataSave reader;
        ASSERT_TRUE(reader.Load(loaded));
        EXPECT_EQ(SaveBlob(loaded), good);
        EXPECT_TRUE(Has("save.dat.damaged"));
        EXPECT_TRUE(Has("save.dat.bak"));
        // Recovery reads the previous copy but leaves it in place, so it can still serve if the
        // game stops before its next save.
        EXPECT_EQ(Payload("save.dat.bak"), good);
    }
}

TEST_F(SaveFileTest, AFileWhosePlayerTheTablesLackIsSetAsideWithItsPreviousCopy) {
    std::vector<std::uint8_t> blob = WriteGoodSave(2);
    // The files are whole, but both copies name player 1, so the fallback meets the same missing
    // row. Each file is then set aside under its own name plus ".damaged", which keeps the two
    // apart.
    Table::PlayerTable.Clear();
    EXPECT_FALSE(save.Load(*service));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "PlayerTable row 1"));
    EXPECT_FALSE(Has("save.dat"));
    EXPECT_FALSE(Has("save.dat.bak"));
    EXPECT_EQ(Payload("save.dat.damaged"), blob);
    EXPECT_EQ(Payload("save.dat.bak.damaged"), blob);
}

/// The game client's save and load, with its own data service.
class ClientSaveTest : public SaveFileTest {
protected:
    ClientSaveTest() {
        // The container is emptied before the client is fetched and initialized. From here on the
        // game under test lives in client->GameDataService(), not in the fixture's `service`.
        Container().Clear();
        client = BrimlowGameClient::Instance();
        client->Initialize();
    }
    Engine::Ref<BrimlowGameClient> client;
};

TEST_F(ClientSaveTest, WithoutASaveFileANewGameIsCreated) {
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    EXPECT_TRUE(client->GameDataService()->IsPossibleSave());
    EXPECT_EQ(client->GameDataSave(), nullptr);
    EXPECT_FALSE(Has("save.dat"));  // the first save comes from the next trigger
    EXPECT_TRUE(client->SaveGame());
    EXPECT_TRUE(Has("save.dat"));
}

TEST_F(ClientSaveTest, AnUnusableSaveIsSetAsideAndANewGameStarts) {
    // A valid frame around 8 bytes: version 8 and player id 1, with the rest of the player record
    // absent. It is written once, so there is no previous copy.
    ASSERT_TRUE(facility.WriteBytes(Bytes().I32(8).I32(1).Get()));
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    auto game = client->GameDataService();
    ASSERT_TRUE(game->IsPossibleSave());
    // The stamp equals the test clock's present time, which shows a newly made game.
    EXPECT_EQ(game->GetPlayerGameData()->FirstPlayStampUnixTime(), NowMilliseconds());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "starting a new game"));
    EXPECT_TRUE(Has("save.dat.damaged"));
    std::vector<std::uint8_t> setAside = Payload("save.dat.damaged");
    EXPECT_TRUE(client->SaveGame());
    EXPECT_EQ(Payload("save.dat.damaged"), setAside);  // never written over
    EXPECT_EQ(Payload("save.dat"), SaveBlob(*game));
}

TEST_F(ClientSaveTest, ASaveWhosePlayerTheTablesLackOutlivesTheNewGamesSaves) {
    // Player 2's game, saved twice so that it has a previous copy too; the tables know only player 1.
    Content::Service::GameDataService other;
    ASSERT_TRUE(other.CreateNewGameData());
    Base::ByteWriter writer;
    // GameDataService::Save does not write the version field itself, so it goes in first; the
    // player id therefore starts at offset 4.
    writer.WriteInt32(8);
    other.Save(writer);
    std::vector<std::uint8_t> blob = writer.Take();
    blob[4] = 2;  // the player id
    ASSERT_TRUE(facility.WriteBytes(blob));
    ASSERT_TRUE(facility.WriteBytes(blob));

    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "starting a new game"));
    // Repeated saves also replace the previous copy, so any trace of player 2 in save.dat or
    // save.dat.bak would be gone by now. Only the name set aside survives.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(client->SaveGame());
    EXPECT_EQ(Payload("save.dat"), SaveBlob(*client->GameDataService()));
    EXPECT_EQ(Payload("save.dat.damaged"), blob);
}

TEST_F(ClientSaveTest, ADirectoryWhereTheSaveFileShouldBeIsSetAsideAndANewGameStarts) {
    // The child directory shows that the whole tree is moved, not just an empty directory
    // replaced.
    std::filesystem::create_directories(PathOf("save.dat") / "inside");
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "is a directory"));
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("save.dat.damaged") / "inside"));
    ASSERT_TRUE(client->SaveGame());
    EXPECT_EQ(Payload("save.dat"), SaveBlob(*client->GameDataService()));
}

TEST_F(ClientSaveTest, AnUnusableSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    ASSERT_TRUE(facility.WriteBytes(Bytes().I32(8).I32(1).Get()));
    std::vector<std::uint8_t> unusable = *Base::Files::ReadAll(PathOf("save.dat"));
    // Takes up every name a save can be set aside under: n = 1 gives save.dat.damaged, n = 2 gives
    // save.dat.damaged-2, and so on up to MaxSetAside.
    for (int n = 1; n <= SaveFacility::MaxSetAside; ++n) {
        std::string name = n == 1 ? "save.dat.damaged" : "save.dat.damaged-" + std::to_string(n);
        std::ofstream(PathOf(name)).put('x');  // plain files: quicker than a thousand synced writes
    }
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "Cannot set the save file aside"));
    EXPECT_FALSE(client->SaveGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "it is not written over"));
    // Compares the raw file, header included, so even a rewrite of the same payload under a
    // different header would show.
    EXPECT_EQ(*Base::Files::ReadAll(PathOf("save.dat")), unusable);
}

TEST_F(ClientSaveTest, WithoutPlayerRowOneNoGameIsMadeAndNothingIsSaved) {
    Table::PlayerTable.Clear();
    EXPECT_FALSE(client->LoadGameOrCreateNewGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "playerTableRaw == null"));
    EXPECT_FALSE(client->GameDataService()->IsPossibleSave());
    EXPECT_FALSE(client->SaveGame());
    EXPECT_FALSE(Has("save.dat"));
}

TEST_F(ClientSaveTest, AFailedWriteIsReportedAndTheNextSaveWritesAgain) {
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    ASSERT_TRUE(client->SaveGame());
    std::vector<std::uint8_t> before = Payload("save.dat");
    // Changes the game after the good save, so the old payload and the one the failed save would
    // have written differ.
    client->GameDataService()->GetItemGameData(1)->IncreaseItemCount(4);

    // The data directory cannot be made: a plain file stands where its parent should be.
    const std::filesystem::path dataPath = DataPath();
    ASSERT_TRUE(Base::Files::WriteAtomic(dataDir.Path() / "blocker", std::string_view("x")));
    Engine::Application::SetPersistentDataPath(dataDir.Path() / "blocker" / "data");
    EXPECT_FALSE(client->SaveGame());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "SaveGame failed"));
    Engine::Loop::SetPaused(true);  // a failed save leaves the pause's end line out
    EXPECT_TRUE(log.Contains("OnApplicationPause save start"));
    EXPECT_FALSE(log.Contains("OnApplicationPause save end"));
    // Ends the pause so that the SetPaused(true) further down is a new pause and triggers another
    // save.
    Engine::Loop::SetPaused(false);

    // Must come before the payload check, because PathOf follows the current path.
    Engine::Application::SetPersistentDataPath(dataPath);
    EXPECT_EQ(Payload("save.dat"), before);  // the last good file is untouched
    EXPECT_TRUE(client->SaveGame());
    EXPECT_EQ(Payload("save.dat"), SaveBlob(*client->GameDataService()));
    Engine::Loop::SetPaused(true);
    // The log is not cleared in between; the end line was absent after the first pause, so it can
    // only come from this one.
    EXPECT_TRUE(log.Contains("OnApplicationPause save end"));
}

}  // namespace
}  // namespace GameDataTests
