/*
 * Prepares a player with stocked items and drives the colouring screen through queued touches. The
 * constructor fills the tables, creates the game data from them and only then sets the stacks and
 * tooltip flags. A test calls Play to open a model and bring the camera to a known pose, gets
 * screen points from ScreenOf and passes them to the touch helpers, which run frames so that the
 * screen reacts. Coloured and ColouredCells then read the outcome from the voxel object.
 */
#include "tests/game/coloring/ColoringPlayFixture.h"

#include "game/core/SpriteAtlasService.h"
#include "game/data/GameDataService.h"
#include "game/data/ItemTable.h"
#include "game/data/PlayerTable.h"
#include "game/data/Table.h"
#include "platform/engine/Camera.h"
#include "platform/touch/Fingers.h"
#include "platform/widgets/EventSystem.h"

namespace ColoringTests {

ColoringPlayTest::ColoringPlayTest() {
    // A player whose three items exist: the tables again, and a new game on them.
    Table::ClearForTests();
    auto player = std::make_shared<PlayerTable>();
    player->Id = 1;
    player->BombItemId = BombId;
    player->HintItemId = HintId;
    player->MagicItemId = MagicId;
    player->BombItemTutorialRewardCount = BombTutorial;
    player->HintItemTutorialRewardCount = HintTutorial;
    player->MagicItemTutorialRewardCount = MagicTutorial;
    Table::Add<PlayerTable>(Table::PlayerTable, 1, player);
    // The advert counts differ from item to item (5, 3 and 4), so a test can tell from the amount
    // which item was granted.
    const struct {
        std::int32_t id;
        std::int32_t ads;
        const char* icon;
    } items[] = {{BombId, BombAds, "icon_item_bomb"},
                 {HintId, HintAds, "icon_item_hint"},
                 {MagicId, MagicAds, "icon_item_magic"}};
    for (const auto& item : items) {
        auto row = std::make_shared<ItemTable>();
        row->Id = item.id;
        row->ItemAdsRechargeCount = item.ads;
        row->ItemRechargeIconSpriteName = item.icon;
        Table::Add<ItemTable>(Table::ItemTable, item.id, row);
    }
    EXPECT_TRUE(client->GameDataService()->CreateNewGameData());
    // Item looks the entries up in the game data, so this must follow its creation. Tests count
    // from this stack of 3: a used item leaves 2.
    for (std::int32_t id : {BombId, HintId, MagicId})
        Item(id)->ItemStackCount().SetValue(3);
    // With a flag left false, the first click on that item would open its tooltip instead of using
    // it.
    Tutorial().SetColoringToolTipCompleted(true);
    Tutorial().SetBombToolTipCompleted(true);
    Tutorial().SetHintToolTipCompleted(true);
    Tutorial().SetMagicToolTipCompleted(true);
    Touch::Fingers::SetOverUiTest(&Widgets::EventSystem::IsPointerOverUI);
    // The item icons of the dialogs come from the built-in atlas, which start-up loads.
    client->RoutineExecutor()->RunOnCoroutine(client->SpriteAtlasService()->LoadBuiltInSpriteAtlasAsync({}));
    Tick(3);
}

ColoringPlayTest::~ColoringPlayTest() = default;

ContentPack::VoxelModel ColoringPlayTest::Wall(int sx, int sy, int colours,
                                               const std::function<int(int x, int y)>& paint) {
    std::vector<Engine::Color32> palette;
    for (int c = 0; c < colours; ++c) {
        // Index 0 is (230, 80, 90) and 1 is (190, 130, 90). Four colours stay in range; at index 4
        // green would be 280 and wrap to 24.
        palette.push_back(Engine::Color32(static_cast<std::uint8_t>(230 - 40 * c),
                                          static_cast<std::uint8_t>(80 + 50 * c), 90, 255));
    }
    return ContentPack::VoxelModel::Fill(sx, sy, 1, std::move(palette),
                                         [&paint](int x, int y, int) { return paint(x, y); });
}

bool ColoringPlayTest::Play(const ContentPack::VoxelModel& model, float zoom) {
    // Static, so the count runs on across tests in one process and each call gets a fresh id and
    // object name, even after a start that failed.
    static std::int32_t nextId = ObjectId;
    auto object = AddObject(model, "Model" + std::to_string(nextId), nextId);
    ++nextId;
    if (!object || !EnterFromDiorama(object))
        return false;
    // The first colour is chosen one second into the play (once the guide was read), which also ends a
    // selected bomb or magic item; then its zoom move of 0.5 s settles.
    TickUntil([this] { return PlayModel().GetCurrentSelectedPaletteIndex() >= 0; }, 70);
    Tick(40);
    Angles()->SetPitch(0.0f);
    Angles()->SetYaw(0.0f);
    // A zoom of 0 or less keeps the level that play settled on.
    if (zoom > 0.0f)
        Zoom()->SetZoom(zoom);
    Tick(2);
    return true;
}

Content::GameData::TutorialGameData& ColoringPlayTest::Tutorial() const {
    return *client->GameDataService()->GetTutorialGameData();
}

std::shared_ptr<Content::GameData::ItemGameData> ColoringPlayTest::Item(std::int32_t id) const {
    return client->GameDataService()->GetItemGameData(id);
}

const VoxelColoringStructure::Voxel& ColoringPlayTest::At(int x, int y, int z) const {
    // The cell must hold a voxel: the pointer is dereferenced without a check, so an empty cell is
    // not a valid argument here or in Coloured and ScreenOf.
    return *Voxels()->GetVoxelByCoord(x, y, z);
}

bool ColoringPlayTest::Coloured(int x, int y, int z) const {
    return Voxels()->IsColoredVoxel(At(x, y, z));
}

std::set<int> ColoringPlayTest::ColouredCells() const {
    std::set<int> cells;
    // The key leaves z out, so voxels one behind the other share an entry. Cell (10, 0) gives 1000
    // and (1, 1) gives 101; keys stay distinct while y is below 100.
    for (const auto& v : Voxels()->GetVoxelColoringStructure()->voxels) {
        if (Voxels()->IsColoredVoxel(v))
            cells.insert(v.x * 100 + v.y);
    }
    return cells;
}

Engine::Vector2 ColoringPlayTest::ScreenOfPoint(Engine::Vector3 world) const {
    // The projection uses the camera as it stands now, so a point taken before a turn or zoom no
    // longer matches the model afterwards.
    return Engine::ToVector2(viewModel->ObjectViewCam()->WorldToScreenPoint(world));
}

Engine::Vector2 ColoringPlayTest::ScreenOf(int x, int y, int z) const {
    return ScreenOfPoint(Voxels()->GetWorldPositionAtVoxel(At(x, y, z)));
}

void ColoringPlayTest::Press(std::int64_t finger, Engine::Vector2 at) {
    // Queuing alone does not run a frame; the Tick that follows lets the screen handle this event
    // before the next one is queued.
    Touch::Fingers::QueuePress(finger, at);
    Tick();
}

void ColoringPlayTest::Move(std::int64_t finger, Engine::Vector2 to) {
    Touch::Fingers::QueueMove(finger, to);
    Tick();
}

void ColoringPlayTest::Release(std::int64_t finger, Engine::Vector2 at) {
    Touch::Fingers::QueueRelease(finger, at);
    Tick();
}

// Only one frame passes between press and release, because a finger held for long, such as 20
// frames, no longer counts as a tap.
void ColoringPlayTest::Tap(Engine::Vector2 at, std::int64_t finger) {
    Press(finger, at);
    Release(finger, at);
    Tick();  // the lifted finger leaves the list
}

}  // namespace ColoringTests
