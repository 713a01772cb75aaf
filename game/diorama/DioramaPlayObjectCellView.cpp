/*
 * Shows one colouring object in a list cell and keeps its thumbnail current. SetViewModel is the
 * centre: it drops the old thumbnail subscription, takes the new object, draws it, subscribes
 * again and starts the thumbnail load. Later sprite changes come back through
 * OnChangedObjectPreviewImage, while the notice, percent and lock marks are read once per
 * SetViewModel, so RefreshCellView calls it again with the same pair. Clicks run the other way, to
 * the main view model's command.
 */
#include "game/diorama/DioramaPlayObjectCellView.h"

#include "game/data/TagManagerTable.h"
#include "game/diorama/DioramaPlayMainViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::DioramaPlay::DioramaPlayObjectCellView)

namespace Content::DioramaPlay {
namespace {

using ObjectLockType = TagManager::Table::Tag::ObjectLockType;
using ColoringCompleteState = GameData::ColoringObjectGameData::ColoringCompleteState;

template <class W>
void SetShown(const Engine::Ref<W>& widget, bool shown) {
    if (W* w = widget.Get())
        w->GetGameObject()->SetActive(shown);
}

// An object reference is switched itself, a widget through its game object; where both overloads
// match equally well, the language prefers this non-template one.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void DioramaPlayObjectCellView::Start() {
    if (Widgets::Button* button = Button.Get())
        button->onClick.AddListener([this] { OnClicked(); });
}

void DioramaPlayObjectCellView::OnDestroy() {
    thumbnailChanged_.Dispose();
}

void DioramaPlayObjectCellView::OnClicked() {
    if (viewModel)
        viewModel->ColoringObjectClickCommand().Execute(coloringObjectGameData);
}

void DioramaPlayObjectCellView::RefreshCellView() {
    // The parameters are taken by value, so they hold their own shares while SetViewModel moves
    // them back into the very same members.
    SetViewModel(viewModel, coloringObjectGameData);
}

void DioramaPlayObjectCellView::SetViewModel(std::shared_ptr<DioramaPlayMainViewModel> mainViewModel,
                                             std::shared_ptr<GameData::ColoringObjectGameData> object) {
    viewModel = std::move(mainViewModel);
    // Dropped before the object changes, so the previous object can no longer redraw this cell.
    thumbnailChanged_.Dispose();
    coloringObjectGameData = std::move(object);
    // Runs before the null test, so a cell without an object loses its old picture too.
    OnChangedObjectPreviewImage();
    GameData::ColoringObjectGameData* shown = coloringObjectGameData.get();
    if (!shown)
        return;
    // Subscribed before the load starts, so a sprite set during the load call is not missed.
    thumbnailChanged_ = shown->ThumbnailSprite().SubscribeValueChanged(
        [this](const auto&) { OnChangedObjectPreviewImage(); });
    shown->LoadObjectThumbnail();

    SetShown(FirstCompleteNoticeIcon,
             shown->CurrColoringCompleteState() == ColoringCompleteState::FirstCompleteNotice);
    const std::int32_t percent = shown->CompleteProgress().Value();
    // 0 and 100 hide the percent, so 45 shows it.
    const bool colouring = percent != 0 && percent != 100;
    SetShown(CompleteProgressText, colouring);
    if (Widgets::Text* text = CompleteProgressText.Get(); text && colouring)
        text->SetText(shown->CompleteProgressPercentText());
    const bool locked = shown->IsLocked();
    const ObjectLockType lockType = shown->ObjectLockType();
    // At most one of the three lock marks shows, as each needs a different lock type.
    SetShown(LockIconTimeImage, locked && lockType == ObjectLockType::Time);
    SetShown(LockIconShareImage, locked && lockType == ObjectLockType::Share);
    SetShown(LockIconHiddenImage, locked && lockType == ObjectLockType::Hidden);
}

void DioramaPlayObjectCellView::OnChangedObjectPreviewImage() {
    auto sprite = coloringObjectGameData ? coloringObjectGameData->ThumbnailSprite().Value() : nullptr;
    if (Widgets::Image* image = ObjectThumbImage.Get()) {
        image->SetSprite(sprite);
        // Without a sprite the image would draw as a flat box.
        image->SetEnabled(sprite != nullptr);
    }
    SetShown(Loading, sprite == nullptr);
}

void DioramaPlayObjectCellView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ObjectThumbImage", ObjectThumbImage);
    fields.Read("Loading", Loading);
    fields.Read("Button", Button);
    fields.Read("FirstCompleteNoticeIcon", FirstCompleteNoticeIcon);
    fields.Read("CompleteProgressText", CompleteProgressText);
    fields.Read("LockIconTimeImage", LockIconTimeImage);
    fields.Read("LockIconShareImage", LockIconShareImage);
    fields.Read("LockIconHiddenImage", LockIconHiddenImage);
}

}  // namespace Content::DioramaPlay
