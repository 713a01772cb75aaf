#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/ColoringObjectGameData.h"
#include "game/ui/IBackableInterface.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/InteractionEventArgs.h"
#include "platform/mvvm/views/UIView.h"
#include "platform/mvvm/views/VisibilityNotification.h"
#include "platform/widgets/IRecyclingListDelegate.h"

namespace Engine {
class RectTransform;
class Renderer;
}  // namespace Engine
namespace L10n {
class Localize;
}
namespace Widgets {
class Button;
class RecyclingListView;
class Text;
}  // namespace Widgets
namespace Content::Service {
class GameDataService;
}

namespace Content::DioramaPlay {

class DioramaPlayMainViewModel;
class DioramaPlayObjectCellView;

/// The main view of the diorama play window, over the diorama scene: the diorama's name, the count of
/// confirmed objects, the back button and the recycling list of the diorama's objects; above every object
/// whose notice waits for confirmation a notice button that follows the object on screen each frame; and,
/// while the tutorial runs, the finger on the tutorial object's cell or notice. Its view model decides;
/// the view builds, places and pools widgets. Notice buttons are pooled (last in, first out) and never
/// destroyed.
class DioramaPlayMainView : public Mvvm::UIView,
                            public Widgets::IRecyclingListDelegate,
                            public GameFramework::IBackableInterface {
public:
    static constexpr float CellViewSize = 280.0f;
    /// How far above the object's top a notice floats, in its own heights.
    static constexpr float NoticeLiftFactor = 0.2f;
    static constexpr const char* ActiveNoticeButtonsName = "ActiveNoticeButtons";
    static constexpr const char* RecycledNoticeButtonsName = "RecycledNoticeButtons";
    static constexpr const char* TutorialTouchEffectPath = "Prefabs/GUI/Common/TutorialTouchEffect2.prefab";

    /// One notice on show.
    struct ColoringTargetInfo {
        Engine::Ref<Engine::GameObject> coloringTargetObject;
        Engine::Ref<Engine::Renderer> coloringTargetObjectRenderer;
        Engine::Ref<Engine::GameObject> coloringTargetNoticeObject;
        Engine::Ref<Widgets::Button> coloringTargetNoticeButton;
        Engine::Ref<Engine::RectTransform> coloringTargetNoticeObjectRectTransform;
    };

    /// Set in the window template.
    Engine::Ref<DioramaPlayObjectCellView> dioramaPlayObjectCellViewTemplate;
    Engine::Ref<Widgets::RecyclingListView> objectCellScroller;
    Engine::Ref<Widgets::Button> backButton;
    Engine::Ref<Widgets::Text> themeNameText;
    Engine::Ref<L10n::Localize> dioramaNameTextLocalize;
    Engine::Ref<Widgets::Text> coloringObjectCountText;
    Engine::Ref<Engine::GameObject> coloringCompleteNoticeButtonTemplate;

    /// Takes the data context as its view model (std::bad_cast for another type) and binds to it; called
    /// once by the window.
    void OnCreate();

    void OnCompleteNoticeInitializeRequest();
    void OnCompleteNoticeRemoveRequest(
        const Mvvm::InteractionEventArgs<Engine::Ref<Engine::GameObject>>& args);
    void OnCompleteNoticeShowOrHideRequest(
        const Mvvm::InteractionEventArgs<Mvvm::VisibilityNotification>& args);
    void OnRefreshDioramaObjectCellRequest();
    void OnShowTutorialFingerRequest(
        const Mvvm::InteractionEventArgs<GameData::ColoringObjectGameData>& args);
    void OnClickColoringTargetNotice(std::int32_t coloringObjectId);
    /// Returns every notice to the pool.
    void ClearColoringTargetInfos();
    /// The notice of the diorama object of that name, or null.
    Engine::RectTransform* GetColoringTargetNoticeObjectRectTransform(const std::string& objectName) const;
    void UpdateTutorialState();
    /// Presses the back button while it is shown; nothing while it is hidden.
    void OnBack() override;
    void OnClickBack();

    int GetNumberOfCells(Widgets::RecyclingListView& list) override;
    float GetCellViewSize(Widgets::RecyclingListView& list, int dataIndex) override;
    Widgets::ListCellView* GetCellView(Widgets::RecyclingListView& list, int dataIndex,
                                       int cellIndex) override;

    Engine::RectTransform* ActiveColoringCompleteNoticeButtonContainer();
    Engine::RectTransform* RecycledColoringCompleteNoticeButtonContainer();
    const std::vector<ColoringTargetInfo>& ColoringTargetInfos() const { return coloringTargetInfos; }
    const std::vector<Engine::Ref<Engine::GameObject>>& ColoringCompleteNoticeButtonPool() const {
        return coloringCompleteNoticeButtonPool;
    }
    Engine::GameObject* TutorialTouchEffectInstance() const { return tutorialTouchEffectInstance.Get(); }

    void Start() override;
    /// The frame step: reload, notice placement, tutorial finger.
    void Update() override;
    /// Design-time fields: the seven above (references).
    void Deserialize(Engine::FieldReader& fields) override;

protected:
    void OnVisibilityChanged() override;

private:
    bool IsShowing() const;
    void PlaceNotices();
    /// A notice button from the pool, or a new one from the template; null without a template.
    Engine::GameObject* TakeNoticeButton();
    void ReturnNoticeButton(const ColoringTargetInfo& info);
    void DestroyTutorialFinger();
    /// Moves the finger (made on first use) onto `parent`.
    void PlaceTutorialFinger(Engine::Transform& parent, bool zeroLocalPosition);

    std::shared_ptr<Service::GameDataService> gameDataService;
    std::shared_ptr<DioramaPlayMainViewModel> viewModel;
    std::vector<ColoringTargetInfo> coloringTargetInfos;
    std::vector<Engine::Ref<Engine::GameObject>> coloringCompleteNoticeButtonPool;
    Engine::Ref<Engine::RectTransform> _activeColoringCompleteNoticeButtonContainer;
    Engine::Ref<Engine::RectTransform> _recycledColoringCompleteNoticeButtonContainer;
    Engine::Ref<Engine::GameObject> tutorialTouchEffectInstance;
    bool needReload = false;
    bool refreshTutorialState = false;
    std::shared_ptr<GameData::ColoringObjectGameData> tutorialTargetColoringObjGameData;
};

}  // namespace Content::DioramaPlay
