#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/Subscription.h"

namespace Content::GameData {
class DioramaGameData;
}
namespace Widgets {
class Button;
class Image;
class Text;
}  // namespace Widgets

namespace Content::Lobby {

class ThemeViewModel;

/// One diorama thumbnail of a list row: the thumbnail (a waiting mark until it has loaded), the coloured
/// object count, the completed, new and started marks, and the tap, which runs the theme view model's
/// diorama command. It follows its diorama's observables while bound and refreshes whenever it is enabled.
class DioramaRowCellView : public Engine::Component {
public:
    /// The count's colour, around the completed part of the count.
    static constexpr const char* CountColorOpen = "<color=#7178d7ff>";
    static constexpr const char* CountColorClose = "</color>";

    Engine::Ref<Engine::GameObject> ContentContainer;
    Engine::Ref<Engine::GameObject> ThumbContent;
    Engine::Ref<Widgets::Image> BackgroundImage;
    Engine::Ref<Widgets::Button> CellButton;
    Engine::Ref<Engine::GameObject> LoadingObj;
    Engine::Ref<Widgets::Text> ObjectCountText;
    Engine::Ref<Widgets::Image> ThumbImage;
    Engine::Ref<Widgets::Image> NewIconImage;
    Engine::Ref<Widgets::Image> FavoritesOnImage;
    Engine::Ref<Widgets::Image> FavoritesOffImage;
    Engine::Ref<Widgets::Image> CompleteImage;
    Engine::Ref<Widgets::Image> DioramaOnImage;
    Engine::Ref<Widgets::Image> DioramaOffImage;

    /// Binds the cell to a diorama (or to none, which hides its content). Bound again to the same pair it
    /// only refreshes; bound to another diorama it leaves the previous one. Then the thumbnail is asked
    /// for when the diorama has marked it for reloading.
    void SetViewModel(std::shared_ptr<ThemeViewModel> viewModel,
                      std::shared_ptr<GameData::DioramaGameData> diorama);
    const std::shared_ptr<GameData::DioramaGameData>& DioramaGameData() const { return dioramaGameData; }

    /// Runs the view model's diorama command with the cell's diorama.
    void OnClicked();
    void OnChangedColoringObjectCount();
    void OnChangedIsCompleted();
    void OnChangedIsNewDiorama();
    void OnChangedThumbnailSprite();
    void OnChangedIsAnyObjCompleted();

    /// Refreshes the cell when it has a diorama and a view model.
    void OnEnable() override;
    /// Reads the template fields (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    void Unbind();

    std::shared_ptr<ThemeViewModel> viewModel;
    std::shared_ptr<GameData::DioramaGameData> dioramaGameData;
    std::vector<Mvvm::Subscription> dioramaSubscriptions_;
    int clickListener_ = 0;
};

}  // namespace Content::Lobby
