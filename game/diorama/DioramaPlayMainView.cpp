/*
 * Shows the main diorama screen: a recycled list of coloring objects, floating completion notices
 * over objects in the scene, and a tutorial finger. The view model drives it through bound
 * properties and requests. Most requests change notices or cells at once, while list reloads and
 * finger placement only set needReload or refreshTutorialState, which Update handles once the view
 * is showing. Each frame Update reloads first, then places the notices, then the finger, since the
 * finger may hang on a cell or a notice. Notice buttons move between coloringTargetInfos and a
 * pool instead of being destroyed.
 */
#include "game/diorama/DioramaPlayMainView.h"

#include <algorithm>

#include "game/coloring/ColoringGameState.h"
#include "game/core/BrimlowGameClient.h"
#include "game/core/states/FiniteStateMachine.h"
#include "game/data/DioramaGameData.h"
#include "game/data/GameDataService.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "game/diorama/DioramaPlayObjectCellView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/l10n/Localize.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/LogManager.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::DioramaPlay::DioramaPlayMainView)

namespace Content::DioramaPlay {
namespace {

using ColoringCompleteState = GameData::ColoringObjectGameData::ColoringCompleteState;

const Mvvm::Logger& Log() {
    return Mvvm::LogManager::GetLogger<DioramaPlayMainView>();
}

// Asking for the Rect kind is what makes the cast succeed; the callers use the returned pointer
// straight away.
Engine::RectTransform* MakeContainer(Engine::Transform& parent, const char* name) {
    auto* object = Engine::GameObject::Create(name, nullptr, Engine::GameObject::TransformKind::Rect);
    object->GetTransform()->SetParent(&parent, false);
    return dynamic_cast<Engine::RectTransform*>(object->GetTransform());
}

}  // namespace

// Must run before the other methods have anything to work with, as they read the model and the
// data service taken here. Widgets missing from the template are skipped and the rest still bind.
void DioramaPlayMainView::OnCreate() {
    viewModel = GetDataContextAs<DioramaPlayMainViewModel>();
    if (!viewModel)
        throw std::bad_cast();
    gameDataService =
        Mvvm::ApplicationContext::GetApplicationContext().GetService<Service::GameDataService>();
    DioramaPlayMainViewModel* model = viewModel.get();
    Mvvm::BindingSet& bindings = CreateBindingSet();
    if (Widgets::Button* button = backButton.Get()) {
        bindings.BindButton(*button, model->BackCommand());
        bindings.BindActive(*button->GetGameObject(), Mvvm::Property<bool>(*model, "BackBtnVisible", [model] {
            return model->BackBtnVisible();
        }));
    }
    bindings.BindRequest(model->CompleteNoticeRemoveRequest(),
                         [this](const auto& args) { OnCompleteNoticeRemoveRequest(args); });
    bindings.BindRequest(model->CompleteNoticeInitializeRequest(),
                         [this](const auto&) { OnCompleteNoticeInitializeRequest(); });
    bindings.BindRequest(model->CompleteNoticeShowOrHideRequest(),
                         [this](const auto& args) { OnCompleteNoticeShowOrHideRequest(args); });
    bindings.BindRequest(model->RefreshDioramaObjectCellRequest(),
                         [this](const auto&) { OnRefreshDioramaObjectCellRequest(); });
    bindings.BindRequest(model->ShowTutorialFingerRequest(),
                         [this](const auto& args) { OnShowTutorialFingerRequest(args); });
    // A Localize reference set in the template wins; otherwise the component on the name text is
    // used, if it has one.
    if (!dioramaNameTextLocalize && themeNameText)
        dioramaNameTextLocalize = themeNameText->GetComponent<L10n::Localize>();
    if (dioramaNameTextLocalize) {
        // The callback keeps its own Ref and tests it on each call, so a change of name after the
        // component is destroyed does nothing.
        Engine::Ref<L10n::Localize> localize = dioramaNameTextLocalize;
        bindings.Bind<std::string>(
            Mvvm::Property<std::string>(*model, "DioramaNameStringTableId",
                                        [model] { return model->DioramaNameStringTableId(); }),
            [localize](const std::string& term) {
                if (localize)
                    localize->SetTerm(term);
            });
    }
    if (Widgets::Text* text = coloringObjectCountText.Get()) {
        bindings.BindText(*text, Mvvm::Property<std::string>(*model, "ColoringObjectCountText", [model] {
            return model->ColoringObjectCountText();
        }));
    }
    bindings.Build();
}

void DioramaPlayMainView::Start() {
    if (Widgets::RecyclingListView* list = objectCellScroller.Get())
        list->SetDelegate(this);
}

// Both tests are needed: the component must be active and enabled, and the view itself must be
// visible.
bool DioramaPlayMainView::IsShowing() const {
    return IsActiveAndEnabled() && Visibility();
}

// Made on first use, and made again if the earlier container was destroyed, since its Ref then
// tests false.
Engine::RectTransform* DioramaPlayMainView::ActiveColoringCompleteNoticeButtonContainer() {
    if (!_activeColoringCompleteNoticeButtonContainer) {
        Engine::RectTransform* container = MakeContainer(*GetTransform(), ActiveNoticeButtonsName);
        // First, so that the notices lie beneath the view's other widgets.
        container->SetAsFirstSibling();
        _activeColoringCompleteNoticeButtonContainer = container;
    }
    return _activeColoringCompleteNoticeButtonContainer.Get();
}

Engine::RectTransform* DioramaPlayMainView::RecycledColoringCompleteNoticeButtonContainer() {
    if (!_recycledColoringCompleteNoticeButtonContainer) {
        Engine::RectTransform* container = MakeContainer(*GetTransform(), RecycledNoticeButtonsName);
        // Pooled buttons are never drawn.
        container->GetGameObject()->SetActive(false);
        _recycledColoringCompleteNoticeButtonContainer = container;
    }
    return _recycledColoringCompleteNoticeButtonContainer.Get();
}

// Hands out a button that is active but not yet in the notice container; the caller sets its
// parent and its click handler. Pooled buttons come first, the last returned one before the
// others. Null means that there is no template or that the copy failed.
Engine::GameObject* DioramaPlayMainView::TakeNoticeButton() {
    while (!coloringCompleteNoticeButtonPool.empty()) {
        Engine::Ref<Engine::GameObject> pooled = coloringCompleteNoticeButtonPool.back();
        coloringCompleteNoticeButtonPool.pop_back();
        // A pooled object may have been destroyed in the meantime. Its Ref has already been
        // popped, so the loop drops it and tries the next.
        if (Engine::GameObject* button = pooled.Get()) {
            button->SetActive(true);
            return button;
        }
    }
    Engine::GameObject* original = coloringCompleteNoticeButtonTemplate.Get();
    if (!original)
        return nullptr;
    Engine::GameObject* button = Engine::Instantiate(original, GetTransform());
    if (button)
        button->SetActive(true);
    return button;
}

// Moves one entry's button to the pool but leaves the entry itself in coloringTargetInfos; the
// caller must erase it, or the same button would be both pooled and listed.
void DioramaPlayMainView::ReturnNoticeButton(const ColoringTargetInfo& info) {
    // Each use adds a listener that holds one object's id. Without this removal a reused button
    // would also report the objects it served before.
    if (Widgets::Button* button = info.coloringTargetNoticeButton.Get())
        button->onClick.RemoveAllListeners();
    Engine::GameObject* object = info.coloringTargetNoticeObject.Get();
    if (!object)
        return;
    coloringCompleteNoticeButtonPool.push_back(info.coloringTargetNoticeObject);
    object->GetTransform()->SetParent(RecycledColoringCompleteNoticeButtonContainer(), false);
    object->SetActive(false);
}

// Rebuilds the notices from saved state. With ids 3, 5 and 8 of which only 5 is in
// FirstCompleteNotice, one entry results, provided that the scene has an object with its template
// name.
void DioramaPlayMainView::OnCompleteNoticeInitializeRequest() {
    // Clearing first returns the old buttons to the pool, so the loop below can reuse them and a
    // repeated request makes no duplicates.
    ClearColoringTargetInfos();
    const auto& diorama = viewModel ? viewModel->DioramaGameData() : nullptr;
    if (!diorama || !gameDataService)
        return;
    auto ids = gameDataService->GetColoringObjectIdListFromDiorama(diorama->Id());
    if (!ids)
        return;
    for (std::int32_t id : *ids) {
        auto object = gameDataService->GetColoringObjectGameData(id);
        if (!object || object->CurrColoringCompleteState() != ColoringCompleteState::FirstCompleteNotice)
            continue;
        Engine::GameObject* target = viewModel->GetColoringTargetObject(object->ObjectTemplateName());
        if (!target) {
            Log().Warn("No object '" + object->ObjectTemplateName() +
                       "' in the diorama scene; the notice of " + std::to_string(id) + " is skipped");
            // One object missing from the scene costs only its own notice, while a missing button
            // below ends the whole loop and keeps the notices made so far.
            continue;
        }
        Engine::GameObject* notice = TakeNoticeButton();
        if (!notice) {
            Log().Error("No completion-notice button template; the notices are not shown");
            return;
        }
        // Null if the button has no RectTransform; PlaceNotices then skips the entry.
        auto* rect = dynamic_cast<Engine::RectTransform*>(notice->GetTransform());
        notice->GetTransform()->SetParent(ActiveColoringCompleteNoticeButtonContainer(), false);
        Widgets::Button* button = notice->GetComponent<Widgets::Button>();
        // The listener captures the id by value, as the loop variable ends with each turn. A
        // template without a Button still gives a notice, only one that does not react to clicks.
        if (button)
            button->onClick.AddListener([this, id] { OnClickColoringTargetNotice(id); });
        // The entry holds Refs throughout, because the scene object can be destroyed while its
        // notice is still listed. Users of an entry must test each Ref.
        coloringTargetInfos.push_back(
            ColoringTargetInfo{Engine::Ref<Engine::GameObject>(target),
                               Engine::Ref<Engine::Renderer>(target->GetComponent<Engine::Renderer>()),
                               Engine::Ref<Engine::GameObject>(notice), Engine::Ref<Widgets::Button>(button),
                               Engine::Ref<Engine::RectTransform>(rect)});
    }
}

void DioramaPlayMainView::OnCompleteNoticeRemoveRequest(
    const Mvvm::InteractionEventArgs<Engine::Ref<Engine::GameObject>>& args) {
    if (!args.context)
        return;
    Engine::GameObject* target = args.context->Get();
    auto it = std::find_if(
        coloringTargetInfos.begin(), coloringTargetInfos.end(),
        [target](const ColoringTargetInfo& info) { return info.coloringTargetObject.Get() == target; });
    // The null test matters even after a match: a null target compares equal to the first entry
    // whose scene object has been destroyed, and that entry must not be taken for the requested
    // one.
    if (!target || it == coloringTargetInfos.end())
        return;
    // The button goes back before the erase, which invalidates the iterator.
    ReturnNoticeButton(*it);
    coloringTargetInfos.erase(it);
}

void DioramaPlayMainView::ClearColoringTargetInfos() {
    // ReturnNoticeButton does not touch this vector, so looping over it is valid; the entries go
    // afterwards in one step.
    for (const ColoringTargetInfo& info : coloringTargetInfos)
        ReturnNoticeButton(info);
    coloringTargetInfos.clear();
}

// Affects only the notices listed now. One made later starts active, whatever the last request
// said.
void DioramaPlayMainView::OnCompleteNoticeShowOrHideRequest(
    const Mvvm::InteractionEventArgs<Mvvm::VisibilityNotification>& args) {
    if (!args.context)
        return;
    for (const ColoringTargetInfo& info : coloringTargetInfos) {
        if (Engine::GameObject* notice = info.coloringTargetNoticeObject.Get())
            notice->SetActive(args.context->Visible());
    }
}

void DioramaPlayMainView::OnRefreshDioramaObjectCellRequest() {
    if (Widgets::RecyclingListView* list = objectCellScroller.Get())
        list->RefreshActiveCellViews();
}

// Keeps the object and leaves the placing to Update, so a request that comes while the view is
// hidden takes effect once it shows. An empty context clears the target, and then no finger is
// placed.
void DioramaPlayMainView::OnShowTutorialFingerRequest(
    const Mvvm::InteractionEventArgs<GameData::ColoringObjectGameData>& args) {
    tutorialTargetColoringObjGameData = args.context;
    refreshTutorialState = true;
}

// Only passes the id on. The notice stays listed until a remove request or a full rebuild takes it
// away.
void DioramaPlayMainView::OnClickColoringTargetNotice(std::int32_t coloringObjectId) {
    if (viewModel)
        viewModel->CompleteFirstColoringCommand().Execute(coloringObjectId);
}

// Finds a notice by the name of its scene object and returns the first match. Entries whose object
// is gone are passed over, and null means no match.
Engine::RectTransform* DioramaPlayMainView::GetColoringTargetNoticeObjectRectTransform(
    const std::string& objectName) const {
    for (const ColoringTargetInfo& info : coloringTargetInfos) {
        Engine::GameObject* target = info.coloringTargetObject.Get();
        if (target && target->Name() == objectName)
            return info.coloringTargetNoticeObjectRectTransform.Get();
    }
    return nullptr;
}

void DioramaPlayMainView::Update() {
    // The pending flags are kept while the view is hidden, so the work waits for the first frame
    // in which it shows.
    if (!IsShowing())
        return;
    if (needReload) {
        needReload = false;
        // Sorting must precede the reload, which fills the cells by index from the sorted data.
        if (gameDataService && viewModel && viewModel->DioramaGameData())
            gameDataService->SortColoringObjectList(viewModel->DioramaGameData()->Id());
        if (Widgets::RecyclingListView* list = objectCellScroller.Get())
            list->ReloadData(0.0f);
        // A reload can change which cell stands at index 0, so the finger has to be placed again.
        refreshTutorialState = true;
    }
    PlaceNotices();
    UpdateTutorialState();
}

// Runs every frame the view is showing, so the notices follow both the camera and moving objects.
// Without a camera they keep their last position.
void DioramaPlayMainView::PlaceNotices() {
    Engine::Camera* camera = viewModel ? viewModel->GetDioramaControlCamera() : nullptr;
    if (!camera)
        return;
    for (const ColoringTargetInfo& info : coloringTargetInfos) {
        Engine::GameObject* target = info.coloringTargetObject.Get();
        Engine::RectTransform* notice = info.coloringTargetNoticeObjectRectTransform.Get();
        if (!target || !notice)
            continue;
        Engine::Vector3 position = target->GetTransform()->Position();
        const Engine::Renderer* renderer = info.coloringTargetObjectRenderer.Get();
        // The full height of the bounds is added to the object's position: at y 2 with bounds 3
        // high, the point projected is y 5, the top of an object whose origin lies at its foot.
        // Without a renderer the origin itself is used.
        const float height = renderer ? renderer->GetBounds().Size().y : 0.0f;
        Engine::Vector3 screen =
            camera->WorldToScreenPoint(Engine::Vector3(position.x, position.y + height, position.z));
        // The lift is a share of the notice's own height and is added after projection, in screen
        // units, so it does not shrink with distance. The depth from the projection is dropped.
        notice->SetPosition(
            Engine::Vector3(screen.x, screen.y + NoticeLiftFactor * notice->GetRect().height, 0.0f));
    }
}

// Resetting the Ref makes the next placement build a new finger instead of moving the old one.
// Calling this without a finger is harmless.
void DioramaPlayMainView::DestroyTutorialFinger() {
    if (Engine::GameObject* finger = tutorialTouchEffectInstance.Get())
        Engine::Object::Destroy(finger);
    tutorialTouchEffectInstance.Reset();
}

// There is one finger at a time. The first call loads and creates it under the parent; later calls
// move that instance to the new parent's position.
void DioramaPlayMainView::PlaceTutorialFinger(Engine::Transform& parent, bool zeroLocalPosition) {
    if (Engine::GameObject* finger = tutorialTouchEffectInstance.Get()) {
        Engine::Transform* transform = finger->GetTransform();
        transform->SetParent(&parent, false);
        if (zeroLocalPosition)
            transform->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
        transform->SetPosition(parent.Position());
        return;
    }
    auto client = Game::BrimlowGameClient::Instance();
    // Without a client there are no resources to load from, and the failure is logged with an
    // empty error text.
    const auto& resources = client ? client->LocalResources() : nullptr;
    std::string error;
    auto finger =
        resources ? resources->LoadAsset<Engine::Template>(TutorialTouchEffectPath, &error) : nullptr;
    if (!finger) {
        Log().Error("Can't load the tutorial finger '" + std::string(TutorialTouchEffectPath) +
                    "': " + error);
        return;
    }
    tutorialTouchEffectInstance = Engine::Instantiate(finger, &parent, false);
}

// Puts the finger where the tutorial's next touch belongs: on the first list cell while the object
// is uncolored, on its notice once it is colored, and nowhere after that.
void DioramaPlayMainView::UpdateTutorialState() {
    if (needReload || !refreshTutorialState)
        return;
    // Cleared before the work, so each request is handled once; the branches that must wait for a
    // cell or a notice set it again.
    refreshTutorialState = false;
    auto tutorial = gameDataService ? gameDataService->GetTutorialGameData() : nullptr;
    // A finished tutorial removes the finger even when no target object is set, hence the order of
    // these two checks.
    if (tutorial && tutorial->TutorialCompleted()) {
        DestroyTutorialFinger();
        return;
    }
    if (!tutorial || !tutorialTargetColoringObjGameData)
        return;
    switch (tutorialTargetColoringObjGameData->CurrColoringCompleteState()) {
        case ColoringCompleteState::NotCompleted: {
            Widgets::RecyclingListView* list = objectCellScroller.Get();
            // Index 0 is where the finger points, so the tutorial object is expected to head the
            // list.
            Widgets::ListCellView* cell = list ? list->GetCellViewAtDataIndex(0) : nullptr;
            if (!cell) {
                // The list has not made its first cell yet: try again next frame.
                refreshTutorialState = true;
                return;
            }
            PlaceTutorialFinger(*cell->GetTransform(), false);
            break;
        }
        case ColoringCompleteState::FirstCompleteNotice: {
            // No notices at all can mean that the initialize request has yet to come, so the next
            // frame tries again. If there are notices but none for this object, the method gives
            // up until the flag is set anew.
            if (coloringTargetInfos.empty()) {
                refreshTutorialState = true;
                return;
            }
            Engine::RectTransform* notice = GetColoringTargetNoticeObjectRectTransform(
                tutorialTargetColoringObjGameData->ObjectTemplateName());
            if (!notice) {
                Log().Warn("The tutorial object has no notice on show; the finger stays away");
                return;
            }
            PlaceTutorialFinger(*notice, true);
            break;
        }
        // The object needs no further touch, so the finger goes even though the tutorial as a
        // whole is not yet complete.
        case ColoringCompleteState::Completed:
            DestroyTutorialFinger();
            break;
    }
}

// Acts only when the view becomes visible; hiding, or a call before OnCreate has set the model,
// returns early.
void DioramaPlayMainView::OnVisibilityChanged() {
    auto client = Game::BrimlowGameClient::Instance();
    if (!viewModel || !client || !objectCellScroller || !IsActiveAndEnabled() || !Visibility())
        return;
    GameFramework::FSM::FiniteStateMachine* machine = client->StateMachine();
    // Coming back from coloring refreshes the cells already on show, without sorting, so the
    // player finds the list in the same order. Any other entry, or an unknown previous state,
    // queues the sort and full reload for Update.
    if (machine && machine->PrevActiveStateType() &&
        *machine->PrevActiveStateType() == typeid(GameState::ColoringGameState)) {
        objectCellScroller->RefreshActiveCellViews();
    } else {
        needReload = true;
    }
    viewModel->PlayBGM();
}

// Back works only while the button is switched on. As its active state is bound to BackBtnVisible,
// the view model can block both ways of leaving with one property.
void DioramaPlayMainView::OnBack() {
    Widgets::Button* button = backButton.Get();
    if (button && button->GetGameObject()->ActiveSelf())
        button->onClick.Invoke();
}

// Runs the command directly, so unlike OnBack it does not look at the button's state.
void DioramaPlayMainView::OnClickBack() {
    if (viewModel)
        viewModel->BackCommand().Execute();
}

// Zero cells without a model, so the list stays empty rather than asking for rows that have no
// data.
int DioramaPlayMainView::GetNumberOfCells(Widgets::RecyclingListView&) {
    return viewModel ? viewModel->ColoringObjectCount() : 0;
}

float DioramaPlayMainView::GetCellViewSize(Widgets::RecyclingListView&, int) {
    return CellViewSize;
}

Widgets::ListCellView* DioramaPlayMainView::GetCellView(Widgets::RecyclingListView& list, int dataIndex,
                                                        int) {
    // An index past the end gives null, which covers a list that still asks for a row after the
    // count has dropped.
    if (!viewModel || !dioramaPlayObjectCellViewTemplate || dataIndex >= viewModel->ColoringObjectCount())
        return nullptr;
    auto* cell =
        dynamic_cast<DioramaPlayObjectCellView*>(list.GetCellView(dioramaPlayObjectCellViewTemplate.Get()));
    if (!cell)
        return nullptr;
    // The list may hand back a used cell, so the model and the row's data are set on every call.
    cell->SetViewModel(viewModel, viewModel->GetColoringObjectGameDataByIndex(dataIndex));
    return cell;
}

// The strings are the keys under which the template stores these references, so they must change
// together with the template. OnCreate and Start use the results and must run afterwards.
void DioramaPlayMainView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("dioramaPlayObjectCellViewTemplate", dioramaPlayObjectCellViewTemplate);
    fields.Read("objectCellScroller", objectCellScroller);
    fields.Read("backButton", backButton);
    fields.Read("themeNameText", themeNameText);
    fields.Read("dioramaNameTextLocalize", dioramaNameTextLocalize);
    fields.Read("coloringObjectCountText", coloringObjectCountText);
    fields.Read("coloringCompleteNoticeButtonTemplate", coloringCompleteNoticeButtonTemplate);
}

}  // namespace Content::DioramaPlay
