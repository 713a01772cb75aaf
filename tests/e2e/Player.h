#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/coloring/voxel/VoxelColoringObject.h"
#include "tests/e2e/GameDriver.h"

namespace Engine {
class Camera;
}

namespace EndToEnd {

/// What a player does on the game's screens, built from the driver's eyes and fingers: it reads buttons,
/// texts and sprites off the screen, and finds a voxel where the colouring camera shows it, checked by a
/// ray through that point as the touch painting casts it.
class Player {
public:
    explicit Player(GameDriver& game) : game_(game) {}

    /// Taps the topmost thing drawn under an object path ending with `name`; false when none shows.
    bool TapNamed(const std::string& name);
    bool TapText(const std::string& text);
    /// Runs until something under an object path ending with `name` shows, then taps it.
    bool WaitAndTap(const std::string& name, double seconds = 30.0);
    bool Shows(const std::string& name) const { return game_.FindNamed(name).has_value(); }
    bool WaitFor(const std::string& name, double seconds = 30.0);

    /// On a first start, plays the tutorial as the play-through does (its object coloured with the palette,
    /// the bomb for what a finger cannot reach, its completion) to the lobby; false where a step fails.
    bool PlayTutorialToLobby();

    /// Pages through a shown item or colouring tooltip to its last page and closes it there.
    bool FinishTooltip();

    // The colouring screen.
    /// The model being coloured, while the colouring screen shows one.
    static VoxelColoringObject* Model();
    static Engine::Camera* ColoringCamera();
    /// Where a finger lands on the voxel: its centre on screen, when the ray there hits it first and no
    /// widget lies over it.
    std::optional<Engine::Vector2> PointOn(const VoxelColoringObject::Voxel& voxel) const;
    /// The uncoloured voxels of a palette colour (every colour when -1) the screen shows now.
    std::vector<const VoxelColoringObject::Voxel*> VisibleUncoloured(int paletteIndex = -1) const;
    static int UncolouredCount();
    using GridPoint = std::array<int, 3>;
    /// Where the coloured voxels of the model lie in its grid.
    static std::set<GridPoint> ColouredVoxels();
    /// Taps the palette cell numbered `paletteIndex + 1`.
    bool SelectColour(int paletteIndex);
    /// One stroke through the uncoloured voxels of the colour in view (at most `maxVoxels` of them); gives
    /// how many got coloured.
    int StrokeColour(int paletteIndex, int maxVoxels);
    /// Turns the model with a drag on the empty sky.
    void Turn(float dx, float dy);
    /// Colours every voxel left with the palette and strokes, turning the model between rounds. Stops
    /// after `maxVoxels` voxels (when given) or when none is left; false when a whole turn around the model
    /// coloured none.
    bool ColourWithPalette(std::optional<int> maxVoxels = std::nullopt);
    /// The point on the voxel in view that lies closest (in grid cells) to an uncoloured one.
    std::optional<Engine::Vector2> PointNearestUncoloured() const;
    /// Taps an item's button ("BombItem", "HintItem", "MagicItem"), finishes its tooltip when one shows.
    bool UseItem(const std::string& item);

private:
    std::optional<Engine::Vector2> SkyPoint() const;

    GameDriver& game_;
};

}  // namespace EndToEnd
