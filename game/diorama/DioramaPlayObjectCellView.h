#pragma once

#include <memory>

#include "game/data/ColoringObjectGameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/Subscription.h"
#include "platform/widgets/ListCellView.h"

namespace Widgets {
class Button;
class Image;
class Text;
}  // namespace Widgets

namespace Content::DioramaPlay {

class DioramaPlayMainViewModel;

/// One colouring object of the diorama in the main view's list: its thumbnail (a loading mark until it
/// has arrived), the mark of a notice waiting for confirmation, the percent while colouring is under way and
/// the mark of a closed lock type; a tap goes to the main view model. The cell follows its object's
/// thumbnail until it shows another object or is destroyed. Every widget but `Button` is optional.
class DioramaPlayObjectCellView : public Widgets::ListCellView {
public:
    /// Set in the cell template.
    Engine::Ref<Widgets::Image> ObjectThumbImage;
    Engine::Ref<Engine::GameObject> Loading;
    Engine::Ref<Widgets::Button> Button;
    Engine::Ref<Engine::GameObject> FirstCompleteNoticeIcon;
    Engine::Ref<Widgets::Text> CompleteProgressText;
    Engine::Ref<Widgets::Image> LockIconTimeImage;
    Engine::Ref<Widgets::Image> LockIconShareImage;
    Engine::Ref<Widgets::Image> LockIconHiddenImage;

    const std::shared_ptr<GameData::ColoringObjectGameData>& ColoringObjectGameData() const {
        return coloringObjectGameData;
    }

    /// Shows the object (or nothing) and follows its thumbnail instead of the one shown before.
    void SetViewModel(std::shared_ptr<DioramaPlayMainViewModel> mainViewModel,
                      std::shared_ptr<GameData::ColoringObjectGameData> object);
    void RefreshCellView() override;
    void OnChangedObjectPreviewImage();
    void OnClicked();

    void Start() override;
    void OnDestroy() override;
    /// Design-time fields: the eight widgets above (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    std::shared_ptr<GameData::ColoringObjectGameData> coloringObjectGameData;
    std::shared_ptr<DioramaPlayMainViewModel> viewModel;
    Mvvm::Subscription thumbnailChanged_;
};

}  // namespace Content::DioramaPlay
