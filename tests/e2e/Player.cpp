/*
 * Plays the game through its screen: names and texts are looked up in what the driver sees, and
 * the centre of a match is tapped. For the voxels, the model and its camera are looked up afresh
 * on each call, and PointOn turns a voxel into a screen point a finger can reach. StrokeColour
 * builds its strokes from such points, and ColourWithPalette repeats them per colour, turning the
 * model in between. Progress is read from the model's own colouring state, not from the taps made,
 * so a stroke that missed counts as nothing.
 */
#include "tests/e2e/Player.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventSystem.h"

namespace EndToEnd {
namespace {

using Voxel = VoxelColoringObject::Voxel;

/// The top bar and the palette bar hold no voxels a finger can reach.
constexpr float TopBarHeight = 110.0f;
// Screen y grows upwards, so this bar bounds y from below and the top bar from above: on a screen
// 960 high, points from 125 to 850 remain.
constexpr float PaletteBarHeight = 125.0f;

}  // namespace

bool Player::TapNamed(const std::string& name) {
    auto seen = game_.FindNamed(name);
    if (!seen)
        return false;
    game_.Tap(seen->Centre());
    return true;
}

bool Player::TapText(const std::string& text) {
    auto seen = game_.FindText(text);
    if (!seen)
        return false;
    game_.Tap(seen->Centre());
    return true;
}

bool Player::WaitFor(const std::string& name, double seconds) {
    return game_.RunUntil([&] { return Shows(name); }, seconds);
}

bool Player::WaitAndTap(const std::string& name, double seconds) {
    return WaitFor(name, seconds) && TapNamed(name);
}

bool Player::FinishTooltip() {
    // Ten pages bound the loop, so a tooltip that keeps offering a next button ends in the check
    // below instead of hanging the test.
    for (int page = 0; page < 10; ++page) {
        // Let the page's animation settle, so the tap lands on what is drawn.
        game_.Frames(30);
        // A paged tooltip ends on its complete button; a single page closes with its close button.
        if (TapNamed("CompleteBtn"))
            break;
        if (TapNamed("NextBtn"))
            continue;
        if (!TapNamed("CloseBtn"))
            return false;
        break;
    }
    game_.Frames(30);
    // The taps alone prove nothing; success means that no part of a tooltip is left on screen.
    return !game_.Find([](const Seen& s) { return s.path.find("TutorialToolTip") != std::string::npos; });
}

bool Player::PlayTutorialToLobby() {
    if (!WaitFor("TutorialTouchEffect2(Clone)/Finger", 60.0))
        return false;
    // The finger shows while the cover still lies over the diorama, and an earlier tap would not
    // reach it.
    game_.Frames(200);
    const auto finger = game_.FindNamed("TutorialTouchEffect2(Clone)/Finger");
    // Several cells can show, so the one under the finger's centre is taken. Without a finger no
    // cell matches and the step fails.
    const auto cell = game_.Find([&](const Seen& s) {
        return finger && s.path.ends_with("/ObjectCell(Clone)") && s.rect.Contains(finger->Centre());
    });
    if (!cell)
        return false;
    game_.Tap(cell->Centre());
    if (!WaitFor("TutorialToolTipColoringWindow/Panel/NextBtn") || !FinishTooltip() || !Model())
        return false;
    // False here means voxels no stroke could reach. The bomb, set off as near to them as a
    // visible voxel allows, clears some, and the palette gets a second try.
    if (!ColourWithPalette()) {
        if (!UseItem("BombItem"))
            return false;
        auto at = PointNearestUncoloured();
        if (!at)
            return false;
        game_.Tap(*at);
        game_.Frames(30);
        if (!ColourWithPalette())
            return false;
    }
    if (!WaitAndTap("ColoringCompleteView/ShareButton") || !WaitAndTap("ColoringShareView/BackButton") ||
        !WaitFor("CompleteNoticeButton(Clone)"))
        return false;
    game_.Frames(120);
    if (!TapNamed("CompleteNoticeButton(Clone)") || !WaitFor("DioramaPlayMainView/BackButton", 60.0))
        return false;
    game_.Frames(60);
    return TapNamed("DioramaPlayMainView/BackButton") && WaitFor("LobbyWindow/ThemeView/Header");
}

VoxelColoringObject* Player::Model() {
    auto models = Engine::FindObjectsOfType<VoxelColoringObject>();
    return models.empty() ? nullptr : models.front();
}

Engine::Camera* Player::ColoringCamera() {
    VoxelColoringObject* model = Model();
    if (!model)
        return nullptr;
    Engine::GameObject* root = model->GetTransform()->Root()->GetGameObject();
    for (Engine::Camera* camera : Engine::Camera::ActiveCameras()) {
        // Other screens may have active cameras too; the one that shows the model shares its
        // scene.
        if (camera->GetTransform()->Root()->GetGameObject()->GetScene() == root->GetScene())
            return camera;
    }
    return nullptr;
}

std::optional<Engine::Vector2> Player::PointOn(const Voxel& voxel) const {
    VoxelColoringObject* model = Model();
    Engine::Camera* camera = ColoringCamera();
    if (!model || !camera)
        return std::nullopt;
    const Engine::Vector3 onScreen = camera->WorldToScreenPoint(model->GetWorldPositionAtVoxel(voxel));
    const Engine::Vector2 point(onScreen.x, onScreen.y);
    if (point.x < 2.0f || point.x > game_.Width() - 2.0f || point.y < PaletteBarHeight ||
        point.y > game_.Height() - TopBarHeight || Widgets::EventSystem::IsPointerOverUI(point))
        return std::nullopt;
    Engine::RaycastHit hit;
    // The voxel is compared by address, so callers must pass one from the model's own structure,
    // not a copy. A voxel hidden behind another fails here, as the ray meets the nearer one first.
    if (!Engine::Physics::Raycast(camera->ScreenPointToRay(point), hit) || model->TryVoxelHit(hit) != &voxel)
        return std::nullopt;
    return point;
}

// The pointers lead into the model's structure, so they must not be kept once the colouring screen
// has closed.
std::vector<const Voxel*> Player::VisibleUncoloured(int paletteIndex) const {
    std::vector<const Voxel*> visible;
    VoxelColoringObject* model = Model();
    if (!model)
        return visible;
    for (const Voxel& voxel : model->GetVoxelColoringStructure()->voxels) {
        if (model->IsColoredVoxel(voxel) || (paletteIndex >= 0 && voxel.paletteIndex != paletteIndex))
            continue;
        if (PointOn(voxel))
            visible.push_back(&voxel);
    }
    return visible;
}

int Player::UncolouredCount() {
    VoxelColoringObject* model = Model();
    // No model also gives 0, the same as a finished one; check Model() first where that matters.
    if (!model)
        return 0;
    int count = 0;
    for (const Voxel& voxel : model->GetVoxelColoringStructure()->voxels)
        count += model->IsColoredVoxel(voxel) ? 0 : 1;
    return count;
}

// Grid positions, unlike voxel pointers, can be compared between two runs of the game.
std::set<Player::GridPoint> Player::ColouredVoxels() {
    std::set<GridPoint> coloured;
    if (VoxelColoringObject* model = Model()) {
        for (const Voxel& voxel : model->GetVoxelColoringStructure()->voxels) {
            if (model->IsColoredVoxel(voxel))
                coloured.insert({voxel.x, voxel.y, voxel.z});
        }
    }
    return coloured;
}

bool Player::SelectColour(int paletteIndex) {
    const std::string number = std::to_string(paletteIndex + 1);
    auto cell = game_.Find(
        [&](const Seen& s) { return s.text == number && s.path.find("/PaletteCell") != std::string::npos; });
    if (!cell)
        return false;
    game_.Tap(cell->Centre());
    return true;
}

int Player::StrokeColour(int paletteIndex, int maxVoxels) {
    std::vector<Engine::Vector2> path;
    // VisibleUncoloured kept just the voxels with a point, and no frame has run since, so PointOn
    // finds it again.
    for (const Voxel* voxel : VisibleUncoloured(paletteIndex))
        path.push_back(*PointOn(*voxel));
    if (path.empty() || !SelectColour(paletteIndex))
        return 0;
    // Left to right, row by row from the top, as a finger sweeps.
    std::sort(path.begin(), path.end(), [](const Engine::Vector2& a, const Engine::Vector2& b) {
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    if (static_cast<int>(path.size()) > maxVoxels)
        path.resize(static_cast<std::size_t>(maxVoxels));
    // The gain is measured on the model, since a stroke can colour more or fewer voxels than its
    // path has points.
    const int before = UncolouredCount();
    game_.Stroke(path);
    return before - UncolouredCount();
}

std::optional<Engine::Vector2> Player::SkyPoint() const {
    Engine::Camera* camera = ColoringCamera();
    if (!camera)
        return std::nullopt;
    // Tries a grid of points 40 apart over the left half, from the top down, for one where neither
    // a widget nor the model lies: a drag begun there turns the model instead of painting it.
    for (float y = game_.Height() - TopBarHeight - 20.0f; y > PaletteBarHeight + 20.0f; y -= 40.0f) {
        for (float x = 20.0f; x < game_.Width() * 0.5f; x += 40.0f) {
            const Engine::Vector2 point(x, y);
            Engine::RaycastHit hit;
            if (!Widgets::EventSystem::IsPointerOverUI(point) &&
                !Engine::Physics::Raycast(camera->ScreenPointToRay(point), hit))
                return point;
        }
    }
    return std::nullopt;
}

void Player::Turn(float dx, float dy) {
    auto from = SkyPoint();
    // With no free sky the model stays as it is, and the caller is not told.
    if (!from)
        return;
    std::vector<Engine::Vector2> path;
    constexpr int Steps = 8;
    for (int i = 0; i <= Steps; ++i)
        path.push_back(*from + Engine::Vector2(dx, dy) * (static_cast<float>(i) / Steps));
    game_.Stroke(path);
    // The pivot eases to the new angles.
    game_.Frames(30);
}

bool Player::ColourWithPalette(std::optional<int> maxVoxels) {
    VoxelColoringObject* model = Model();
    if (!model)
        return false;
    const int start = UncolouredCount();
    const int colours = model->GetColorPaletteCount();
    // A whole turn around and over the model without a voxel coloured: the rest is out of a finger's reach.
    for (int round = 0, lastProgress = 0; round - lastProgress < 9; ++round) {
        // Rounds 0 to 2 end in a sideways drag, round 3 in one of 200 up, round 7 in one of 200
        // down, and so on. If round 2 coloured the last voxel within reach, rounds 3 to 10 find
        // nothing and the loop gives up.
        for (int colour = 0; colour < colours; ++colour) {
            if (UncolouredCount() == 0 || (maxVoxels && start - UncolouredCount() >= *maxVoxels))
                return true;
            // The check above leaves at least one voxel to go: with a limit of 60 and 45 coloured,
            // this stroke may take 15. Without a limit, start is large enough to cut nothing.
            if (StrokeColour(colour, maxVoxels ? *maxVoxels - (start - UncolouredCount()) : start) > 0)
                lastProgress = round;
        }
        if (UncolouredCount() == 0)
            return true;
        // A quarter turn around the model, and now and then over or under it.
        if (round % 4 == 3)
            Turn(0.0f, round % 8 == 3 ? 200.0f : -200.0f);
        else
            Turn(360.0f, 0.0f);
    }
    return false;
}

std::optional<Engine::Vector2> Player::PointNearestUncoloured() const {
    VoxelColoringObject* model = Model();
    if (!model)
        return std::nullopt;
    std::optional<Engine::Vector2> best;
    int bestDistance = 0;
    for (const Voxel& voxel : model->GetVoxelColoringStructure()->voxels) {
        auto point = PointOn(voxel);
        if (!point)
            continue;
        // Distance is the largest difference along one axis: (2,3,4) and (4,3,3) are 2 apart. A
        // visible uncoloured voxel is at 0 from itself and wins; otherwise a coloured one near the
        // hidden rest is chosen. With nothing uncoloured, no point is given.
        for (const Voxel& other : model->GetVoxelColoringStructure()->voxels) {
            if (model->IsColoredVoxel(other))
                continue;
            const int distance = std::max(
                {std::abs(voxel.x - other.x), std::abs(voxel.y - other.y), std::abs(voxel.z - other.z)});
            if (!best || distance < bestDistance) {
                best = point;
                bestDistance = distance;
            }
        }
    }
    return best;
}

bool Player::UseItem(const std::string& item) {
    if (!TapNamed(item + "/Enabled"))
        return false;
    game_.Frames(30);
    // FinishTooltip fails when there is no button to tap, so it is called only when a tooltip
    // shows.
    if (game_.Find([](const Seen& s) { return s.path.find("TutorialToolTip") != std::string::npos; }) &&
        !FinishTooltip())
        return false;
    // The first use of an item, after its tooltip, hands out a stack of it; then the item is tapped again.
    if (Shows("RewardItemConfirmDialogWindow/Panel/ConfirmButton")) {
        TapNamed("RewardItemConfirmDialogWindow/Panel/ConfirmButton");
        game_.Frames(30);
        if (!TapNamed(item + "/Enabled"))
            return false;
        game_.Frames(30);
    }
    // True means the item's button was tapped; the bomb and the magic fill still need a tap on the
    // model.
    return true;
}

}  // namespace EndToEnd
