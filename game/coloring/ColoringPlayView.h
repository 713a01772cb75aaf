#pragma once

#include <functional>
#include <memory>

#include "game/coloring/ColorPaletteCellView.h"
#include "game/coloring/ColoringPlayBombItemView.h"
#include "game/coloring/ColoringPlayHintItemView.h"
#include "game/coloring/ColoringPlayMagicItemView.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/Bundle.h"
#include "platform/mvvm/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/IRecyclingListDelegate.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"

namespace Content::Service {
class GameDataService;
}

namespace Content::Coloring {

/// The play view of the colouring window: the palette list, the selected colour's swatch and the count of
/// its voxels left, the two camera-reset buttons (one shows at a time), the back button and the three item
/// buttons. It hands every frame to its view model while it shows, starts the colouring music and, until the
/// player has seen it, the colouring guide whenever it becomes visible, and switches taps off while the
/// application is paused.
class ColoringPlayView : public Mvvm::UIView, public Widgets::IRecyclingListDelegate {
public:
    static constexpr float PaletteCellSize = 128.0f;

    Engine::Ref<Widgets::Button> BackButton;
    Engine::Ref<Widgets::Image> RemainVoxelIconImage;
    Engine::Ref<Widgets::Text> RemainVoxelCountText;
    Engine::Ref<Widgets::Button> CameraResetToInitButton;
    Engine::Ref<Widgets::Button> CameraResetToLastButton;
    Engine::Ref<ColoringPlayBombItemView> BombItemView;
    Engine::Ref<ColoringPlayHintItemView> HintItemView;
    Engine::Ref<ColoringPlayMagicItemView> MagicItemView;
    Engine::Ref<ColorPaletteCellView> colorPaletteTemplate;
    Engine::Ref<Widgets::RecyclingListView> colorPaletteScroller;

    const std::shared_ptr<ColoringPlayViewModel>& ViewModel() const { return viewModel; }

    /// Takes the data context as its view model, binds the controls and sets up the item views; once per
    /// window creation.
    void OnCreate(const Mvvm::Bundle* bundle);
    /// The palette list reloads every cell.
    void OnReloadPaletteRequest();

    int GetNumberOfCells(Widgets::RecyclingListView& list) override;
    float GetCellViewSize(Widgets::RecyclingListView& list, int dataIndex) override;
    Widgets::ListCellView* GetCellView(Widgets::RecyclingListView& list, int dataIndex,
                                       int cellIndex) override;

    void Update() override;
    void OnApplicationPause(bool pause) override;
    /// Reads the ten elements (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    void OnVisibilityChanged() override;

private:
    std::shared_ptr<ColoringPlayViewModel> viewModel;
    std::shared_ptr<Service::GameDataService> gameDataService;
    /// The colouring guide's close callback, the same for every showing.
    std::function<void()> toolTipClosed_;
};

}  // namespace Content::Coloring
