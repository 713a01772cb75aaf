/*
 * Binds the window's controls to the play view model and feeds the palette list from it. OnCreate
 * does the wiring and then sets up the item views with their own view models; after that, model
 * changes flow in through the bindings and clicks flow out as commands. The palette list works the
 * other way round: a reload request from the model makes the list call back into this view for its
 * count, sizes and cells.
 */
#include "game/coloring/ColoringPlayView.h"

#include <string>

#include "game/core/BrimlowGameClient.h"
#include "game/data/GameDataService.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/BrimlowGUIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldReader.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/PropertySource.h"
#include "platform/mvvm/views/BindingSet.h"

REGISTER_COMPONENT(Content::Coloring::ColoringPlayView)

namespace Content::Coloring {

namespace {

using CameraResetState = ColoringPlayViewModel::CameraResetState;

/// The item view gets its view model and binds to it.
void CreateItemView(ColoringPlayItemView* view, std::shared_ptr<ColoringPlayItemViewModel> model) {
    if (!view)
        return;
    // The data context must be set before OnCreate, because the item view's OnCreate reads its
    // view model from it.
    view->SetDataContext(std::move(model));
    view->OnCreate();
}

}  // namespace

void ColoringPlayView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("BackButton", BackButton);
    fields.Read("RemainVoxelIconImage", RemainVoxelIconImage);
    fields.Read("RemainVoxelCountText", RemainVoxelCountText);
    fields.Read("CameraResetToInitButton", CameraResetToInitButton);
    fields.Read("CameraResetToLastButton", CameraResetToLastButton);
    fields.Read("BombItemView", BombItemView);
    fields.Read("HintItemView", HintItemView);
    fields.Read("MagicItemView", MagicItemView);
    fields.Read("colorPaletteTemplate", colorPaletteTemplate);
    fields.Read("colorPaletteScroller", colorPaletteScroller);
}

void ColoringPlayView::OnCreate(const Mvvm::Bundle*) {
    viewModel = GetDataContextAs<ColoringPlayViewModel>();
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
    // Captures nothing, so the tooltip may call it even after this view is gone.
    toolTipClosed_ = [] {
        if (auto analytics = Analytics::AnalyticsManager::Instance())
            analytics->Funnel_Event_Tuto07_ObjScn_ToolTipClose();
    };
    if (!viewModel)
        return;
    // The property getters below hold this plain reference; the shared viewModel member keeps its
    // target alive for as long as the view has it.
    ColoringPlayViewModel& model = *viewModel;
    // The reload callback checks this handle first, since a request may be raised once the view
    // has been destroyed.
    Engine::Ref<ColoringPlayView> self(this);
    auto camResetStateIs = [&model](CameraResetState a, CameraResetState b) {
        return Mvvm::Property<bool>(model, "CamResetState", [&model, a, b] {
            return model.CamResetState() == a || model.CamResetState() == b;
        });
    };

    Mvvm::BindingSet& bindings = CreateBindingSet();
    bindings.BindRequest(model.ReloadPaletteRequest(), [self](const Mvvm::InteractionEventArgs<>&) {
        if (self)
            self->OnReloadPaletteRequest();
    });
    if (CameraResetToInitButton)
        bindings.BindButton(*CameraResetToInitButton, model.CameraResetCommand());
    if (CameraResetToLastButton)
        bindings.BindButton(*CameraResetToLastButton, model.CameraResetCommand());
    if (BackButton)
        bindings.BindButton(*BackButton, model.BackCommand());
    if (RemainVoxelCountText) {
        bindings.BindText(*RemainVoxelCountText,
                          Mvvm::Property<std::string>(model, "CurSelectedPaletteVoxelRemainCount", [&model] {
                              return std::to_string(model.CurSelectedPaletteVoxelRemainCount());
                          }));
    }
    if (RemainVoxelIconImage) {
        // A copy of the handle is captured, so the setter needs nothing from this view and skips
        // an image that is gone.
        Engine::Ref<Widgets::Image> swatch = RemainVoxelIconImage;
        bindings.Bind<Engine::Color>(
            Mvvm::Property<Engine::Color>(model, "CurPaletteColor",
                                          [&model] { return model.CurPaletteColor(); }),
            [swatch](const Engine::Color& color) {
                if (swatch)
                    swatch->SetColor(color);
            });
    }
    // One reset button shows at a time: back to the start while away from it, back to the last view at it.
    if (CameraResetToInitButton) {
        // With CamResetState at Initializing this button shows, while the last-view button, which
        // needs Initialized or Restoring, does not.
        bindings.BindActive(*CameraResetToInitButton->GetGameObject(),
                            camResetStateIs(CameraResetState::Restored, CameraResetState::Initializing));
    }
    if (CameraResetToLastButton) {
        bindings.BindActive(*CameraResetToLastButton->GetGameObject(),
                            camResetStateIs(CameraResetState::Initialized, CameraResetState::Restoring));
    }
    bindings.Build();

    // The view model makes its items in its constructor, so none of these is null here.
    CreateItemView(BombItemView.Get(), model.BombItemViewModel());
    CreateItemView(HintItemView.Get(), model.HintItemViewModel());
    CreateItemView(MagicItemView.Get(), model.MagicItemViewModel());
}

void ColoringPlayView::Update() {
    if (viewModel && Visibility() && IsActiveAndEnabled())
        viewModel->Update();
}

void ColoringPlayView::OnVisibilityChanged() {
    if (!viewModel || !IsActiveAndEnabled())
        return;
    // The music comes before the guide's checks, so it also plays for players who have finished
    // the guide.
    viewModel->PlayBGM();
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    if (!tutorial || tutorial->ColoringToolTipCompleted())
        return;
    if (auto analytics = Analytics::AnalyticsManager::Instance())
        analytics->Funnel_Event_Tuto06_ObjScn_ToolTipOpen();
    if (auto client = Game::BrimlowGameClient::Instance()) {
        if (auto gui = client->GUIManager())
            gui->ShowTutorialToolTipColoringWindow(toolTipClosed_);
    }
}

void ColoringPlayView::OnApplicationPause(bool pause) {
    if (!viewModel)
        return;
    // The log line's spelling is kept; log readers search for it.
    if (pause) {
        Engine::Debug::Log("Diable Finger Touch");
        viewModel->DisableFingerTap();
    } else {
        Engine::Debug::Log("Enable Finger Touch");
        viewModel->EnableFingerTap();
    }
}

void ColoringPlayView::OnReloadPaletteRequest() {
    // The delegate is set here and not in OnCreate, so the list starts to ask this view for cells
    // when StartColoringPlay raises the request. OnCreate must therefore have bound the request
    // before a play starts.
    if (colorPaletteScroller)
        colorPaletteScroller->SetDelegate(this);
}

int ColoringPlayView::GetNumberOfCells(Widgets::RecyclingListView&) {
    return viewModel ? viewModel->GetColorPaletteCount() : 0;
}

float ColoringPlayView::GetCellViewSize(Widgets::RecyclingListView&, int) {
    return PaletteCellSize;
}

Widgets::ListCellView* ColoringPlayView::GetCellView(Widgets::RecyclingListView& list, int dataIndex, int) {
    // The list supplies the cell for the template and may hand back a used one, so the view model
    // and index are set on every call. A cell of another type gives null.
    auto* cell = dynamic_cast<ColorPaletteCellView*>(list.GetCellView(colorPaletteTemplate.Get()));
    if (cell)
        cell->SetViewModel(viewModel, dataIndex);
    return cell;
}

}  // namespace Content::Coloring
