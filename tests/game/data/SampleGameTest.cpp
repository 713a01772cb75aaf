#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataSave.h"
#include "game/data/PR.h"
#include "platform/base/Files.h"
#include "platform/engine/Application.h"
#include "platform/engine/Loop.h"
#include "platform/storage/SaveFacility.h"
#include "tests/game/data/GameDataTest.h"
#include "tools/contentpack/TableCompiler.h"

namespace GameDataTests {
namespace {

using Content::Game::BrimlowGameClient;
using Storage::SaveFacility;

/// The sample content's tables, compiled from content/tables by the content tool, and the game client's
/// save and load over them across runs.
class SampleGameTest : public GameDataTest {
protected:
    SampleGameTest() {
        for (std::string_view name : ContentPack::TableCompiler::TableNames()) {
            std::ifstream in(TestSupport::SourceDir() / "content" / "tables" / (std::string(name) + ".json"));
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            auto compiled = ContentPack::TableCompiler::Compile(name, text.str(), error);
            if (!compiled) {
                ADD_FAILURE() << name << ": " << error;
                continue;
            }
            ReadRows(name, compiled->bytes);
        }
        StartRun();
    }

    static void ReadRows(std::string_view name, const std::vector<std::uint8_t>& bytes) {
        using Content::TableDataManager;
        if (name == "PlayerTable")
            TableDataManager::ReadTableRows<PlayerTable>(name, bytes);
        else if (name == "ItemTable")
            TableDataManager::ReadTableRows<ItemTable>(name, bytes);
        else if (name == "ThemeTable")
            TableDataManager::ReadTableRows<ThemeTable>(name, bytes);
        else if (name == "DioramaTable")
            TableDataManager::ReadTableRows<DioramaTable>(name, bytes);
        else if (name == "ColoringObjectTable")
            TableDataManager::ReadTableRows<ColoringObjectTable>(name, bytes);
        else if (name == "PR")
            TableDataManager::ReadTableRows<PR>(name, bytes);
        else
            ADD_FAILURE() << "unknown table " << name;
    }

    /// A fresh run over the same tables and data directory: engine, client and services made anew.
    void StartRun() {
        Engine::Loop::Reset();
        BrimlowGameClient::ResetForTests();
        Content::TableDataManager::ResetForTests();
        GameFramework::GlobalTimer::ResetForTests();
        Container().Clear();
        PrepareTables();
        client = BrimlowGameClient::Instance();
        client->Initialize();
    }

    std::vector<std::uint8_t> Payload(std::string_view name) const {
        std::string error;
        auto file = Base::Files::ReadAll(Engine::Application::PersistentDataPath() / std::string(name));
        auto payload = file ? SaveFacility::Unframe(*file, error) : std::nullopt;
        return payload ? *payload : std::vector<std::uint8_t>{};
    }

    Engine::Ref<BrimlowGameClient> client;
};

TEST_F(SampleGameTest, ANewGameIsSavedLoadedBackEqualAndADamagedSaveFallsBackToItsPreviousCopy) {
    ASSERT_EQ(Table::DioramaTable.Count(), 3u);
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    auto game = client->GameDataService();
    EXPECT_EQ(game->GetDioramaCount(), 3);
    EXPECT_EQ(game->GetThemeCount(), 2);
    EXPECT_EQ(
        game->GetColoringObjectCountInDiorama(Content::GameData::TutorialGameData::TutorialTargetDioramaId),
        3);
    auto tutorialObject =
        game->GetColoringObjectGameData(Content::GameData::TutorialGameData::TutorialTargetColoringObjectId);
    ASSERT_TRUE(tutorialObject);
    auto player = game->GetPlayerGameData();
    ASSERT_TRUE(game->GetItemGameData(player->BombItemId()));

    // Play a little: colour the tutorial object, confirm it, end the tutorial, win a bomb.
    tutorialObject->CompleteProgress().SetValue(100);
    tutorialObject->SetComplteNotice(State::Completed);
    game->GetTutorialGameData()->SetTutorialCompleted(true);
    game->GetItemGameData(player->BombItemId())->IncreaseItemCount(player->BombItemTutorialRewardCount() + 1);
    game->GetColoringObjectGameData(103402)->IncreaseAdWatchCount();
    Tick(10);
    Engine::Loop::SetPaused(true);  // records the last play and saves
    std::vector<std::uint8_t> saved = SaveBlob(*game);
    EXPECT_EQ(Payload("save.dat"), saved);

    StartRun();
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    game = client->GameDataService();
    EXPECT_EQ(SaveBlob(*game), saved);
    EXPECT_EQ(game->GetColoringObjectGameData(103301)->CurrColoringCompleteState(), State::Completed);
    EXPECT_TRUE(game->GetTutorialGameData()->TutorialCompleted());
    EXPECT_EQ(game->GetPlayerGameData()->LastPlayStampUnixTime(), player->LastPlayStampUnixTime());
    EXPECT_FALSE(game->IsDioramaCompleted(100033));  // its second object is not coloured

    // The next save keeps this one as the previous good copy; then the file is damaged on disk.
    ASSERT_TRUE(client->SaveGame());
    game->GetItemGameData(player->HintItemId())->IncreaseItemCount(1);
    ASSERT_TRUE(client->SaveGame());
    ASSERT_EQ(Payload("save.dat.bak"), saved);
    {
        std::fstream file(Engine::Application::PersistentDataPath() / "save.dat",
                          std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(SaveFacility::HeaderSize + 30));
        file.put('\x5A');
    }

    StartRun();
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    game = client->GameDataService();
    EXPECT_EQ(SaveBlob(*game), saved);
    EXPECT_TRUE(std::filesystem::exists(Engine::Application::PersistentDataPath() / "save.dat.damaged"));
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "checksum mismatch"));
    ASSERT_TRUE(client->SaveGame());
    EXPECT_EQ(Payload("save.dat"), saved);
    EXPECT_EQ(Payload("save.dat.bak"), saved);
}

TEST_F(SampleGameTest, TheSampleTimeOpenDioramaIsTheLastUpdatedOneOnceItHasOpened) {
    // The sample's "2024-06-01 09:00:00" is local time; the manual clock starts in 2023.
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());
    auto game = client->GameDataService();
    EXPECT_EQ(game->GetLastUpdatedDioramaGameData(), nullptr);

    // A run a year later whose player last played before the opening.
    StartRun();
    clock->utcMicros = (DateTime::FromParts(2024, 6, 10, 0, 0, 0) - DateTime::UnixEpoch()).Ticks() / 10;
    ASSERT_TRUE(client->LoadGameOrCreateNewGame());  // no save: a new game, last play now
    game = client->GameDataService();
    EXPECT_EQ(game->GetLastUpdatedDioramaGameData(), nullptr);  // opened before this last play
    game->playerGameData = std::make_shared<Content::GameData::PlayerGameData>(*Table::PlayerTable.Find(1));
    auto diorama = game->GetLastUpdatedDioramaGameData();  // no last play recorded
    ASSERT_TRUE(diorama);
    EXPECT_EQ(diorama->Id(), 100035);
    diorama->UpdateData();
    EXPECT_TRUE(diorama->IsNew().Value());  // opened nine days ago (09:00 at UTC+9)
}

}  // namespace
}  // namespace GameDataTests
