/*
 * Binds one cell to a diorama and redraws the part of the cell that belongs to each observable
 * that changes. SetViewModel is the centre: it drops the old binding, subscribes to the new
 * diorama, updates it and then runs each handler once. The handlers read the current values from
 * the diorama rather than from their arguments, so they can be run at any time and in any order.
 * Enabling the cell goes back through SetViewModel with the stored pair, which takes the short
 * refresh path.
 */
#include "game/lobby/DioramaRowCellView.h"

#include <string>

#include "game/core/utils/StringUtils.h"
#include "game/data/DioramaGameData.h"
#include "game/lobby/ThemeViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Lobby::DioramaRowCellView)

namespace Content::Lobby {
namespace {

// Switches the whole game object that holds the image, so anything below it goes with it. An unset
// reference is skipped, which lets a template leave the part out.
void SetShown(const Engine::Ref<Widgets::Image>& image, bool shown) {
    if (image)
        image->GetGameObject()->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void DioramaRowCellView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ContentContainer", ContentContainer);
    fields.Read("ThumbContent", ThumbContent);
    fields.Read("BackgroundImage", BackgroundImage);
    fields.Read("CellButton", CellButton);
    fields.Read("LoadingObj", LoadingObj);
    fields.Read("ObjectCountText", ObjectCountText);
    fields.Read("ThumbImage", ThumbImage);
    fields.Read("NewIconImage", NewIconImage);
    fields.Read("FavoritesOnImage", FavoritesOnImage);
    fields.Read("FavoritesOffImage", FavoritesOffImage);
    fields.Read("CompleteImage", CompleteImage);
    fields.Read("DioramaOnImage", DioramaOnImage);
    fields.Read("DioramaOffImage", DioramaOffImage);
}

// Both pointers are taken by value, so OnEnable can pass the cell's own members and they stay
// valid while the members are reassigned.
void DioramaRowCellView::SetViewModel(std::shared_ptr<ThemeViewModel> newViewModel,
                                      std::shared_ptr<GameData::DioramaGameData> diorama) {
    // Neither favourites mark is used by this cell; both are hidden before the early return, so a
    // refresh hides them too.
    SetShown(FavoritesOnImage, false);
    SetShown(FavoritesOffImage, false);
    // The short path needs a view model as well as a diorama. With a null view model the same
    // diorama is unbound and bound again in full.
    if (viewModel && viewModel == newViewModel && dioramaGameData && dioramaGameData == diorama) {
        // Already attached: the update reaches the handlers by itself.
        dioramaGameData->UpdateData();
        dioramaGameData->LoadObjectThumbnailTexture();
        return;
    }
    viewModel = std::move(newViewModel);
    // A click listener and subscriptions exist only while a diorama is held, so there is nothing
    // to release without one. This must come before the new listener is added, or the old id would
    // be overwritten and its listener could no longer be removed.
    if (dioramaGameData)
        Unbind();
    dioramaGameData = std::move(diorama);
    // With no diorama the content is hidden and the cell stays unbound; the texts and images keep
    // their old values until the next binding redraws them.
    SetShown(ContentContainer, dioramaGameData != nullptr);
    if (!dioramaGameData)
        return;

    // The id is kept so that Unbind removes this listener and leaves others on the button alone.
    if (CellButton)
        clickListener_ = CellButton->onClick.AddListener([this] { OnClicked(); });
    GameData::DioramaGameData& d = *dioramaGameData;
    // The count's colours and the NEW mark also read the completed flags, which an update sets after the
    // count: a change of a flag redraws them too, so a refresh never leaves them on the old flags.
    dioramaSubscriptions_.push_back(d.ColoringObjectCompleteCount().SubscribeValueChanged(
        [this](auto) { OnChangedColoringObjectCount(); }));
    dioramaSubscriptions_.push_back(d.IsCompleted().SubscribeValueChanged([this](auto) {
        OnChangedIsCompleted();
        OnChangedIsNewDiorama();
        OnChangedColoringObjectCount();
    }));
    dioramaSubscriptions_.push_back(
        d.IsNew().SubscribeValueChanged([this](auto) { OnChangedIsNewDiorama(); }));
    dioramaSubscriptions_.push_back(
        d.ThumbnailSprite().SubscribeValueChanged([this](const auto&) { OnChangedThumbnailSprite(); }));
    dioramaSubscriptions_.push_back(d.IsAnyObjCompleted().SubscribeValueChanged([this](auto) {
        OnChangedIsAnyObjCompleted();
        OnChangedColoringObjectCount();
    }));

    // The subscriptions are in place before the update, so changes it makes reach the handlers.
    // The direct calls that follow cover values the update leaves unchanged, which would otherwise
    // still show the previous diorama.
    d.UpdateData();
    OnChangedColoringObjectCount();
    OnChangedIsCompleted();
    OnChangedIsNewDiorama();
    OnChangedThumbnailSprite();
    OnChangedIsAnyObjCompleted();
    d.LoadObjectThumbnailTexture();
}

// Can be called repeatedly: an id of 0 means no listener, and clearing an empty list does nothing.
// Clearing the subscriptions matters because their callbacks hold a bare pointer to this cell and
// would go on drawing the old diorama.
void DioramaRowCellView::Unbind() {
    if (CellButton && clickListener_ != 0)
        CellButton->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
    dioramaSubscriptions_.clear();
}

// A cell that has not been bound yet, or was bound to nothing, is left as it is.
void DioramaRowCellView::OnEnable() {
    if (dioramaGameData && viewModel)
        SetViewModel(viewModel, dioramaGameData);
}

void DioramaRowCellView::OnClicked() {
    if (viewModel)
        viewModel->DioramaClickCommand().Execute(dioramaGameData);
}

// Builds the count with the colour tags placed by progress. With 3 of 12 objects done, the text is
// "3" in colour followed by a plain "/12"; with all 12 done and the completed flag set, the whole
// "12/12" is coloured; with neither flag set, "0/12" has no tags.
void DioramaRowCellView::OnChangedColoringObjectCount() {
    if (!dioramaGameData || !ObjectCountText)
        return;
    const std::string done = std::to_string(dioramaGameData->ColoringObjectCompleteCount().Value());
    const std::string total = std::to_string(dioramaGameData->ColoringObjectCount().Value());
    std::string& text = StringUtils::StrBuilder();
    // The completed flag is tested first because a finished diorama can have the any-object flag
    // set too, and would then get only its first number coloured.
    if (dioramaGameData->IsCompleted().Value()) {
        text.append(CountColorOpen).append(done).append("/").append(total).append(CountColorClose);
    } else if (dioramaGameData->IsAnyObjCompleted().Value()) {
        text.append(CountColorOpen).append(done).append(CountColorClose).append("/").append(total);
    } else {
        text.append(done).append("/").append(total);
    }
    ObjectCountText->SetText(text);
}

void DioramaRowCellView::OnChangedIsCompleted() {
    if (dioramaGameData)
        SetShown(CompleteImage, dioramaGameData->IsCompleted().Value());
}

// Completion outranks newness: a diorama that is both shows no new mark. This is why the
// subscription to the completed flag calls this handler as well.
void DioramaRowCellView::OnChangedIsNewDiorama() {
    if (dioramaGameData)
        SetShown(NewIconImage, dioramaGameData->IsNew().Value() && !dioramaGameData->IsCompleted().Value());
}

void DioramaRowCellView::OnChangedThumbnailSprite() {
    if (!dioramaGameData)
        return;
    // The waiting mark is the exact opposite of the thumbnail, so one of them shows at a time. A
    // null sprite is passed on to the image too, so a reused cell doesn't keep the previous
    // diorama's picture.
    auto sprite = dioramaGameData->ThumbnailSprite().Value();
    const bool loaded = sprite != nullptr;
    SetShown(ThumbContent, loaded);
    SetShown(ThumbImage, loaded);
    SetShown(LoadingObj, !loaded);
    if (ThumbImage)
        ThumbImage->SetSprite(std::move(sprite));
}

void DioramaRowCellView::OnChangedIsAnyObjCompleted() {
    if (!dioramaGameData)
        return;
    const bool started = dioramaGameData->IsAnyObjCompleted().Value();
    SetShown(DioramaOnImage, started);
    SetShown(DioramaOffImage, !started);
}

}  // namespace Content::Lobby
