#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/mvvm/ViewModelBase.h"
#include "platform/mvvm/views/View.h"

namespace Content::Common {

/// The view model of a select dialog: its texts, image, embedded view, flags and the callback that gets
/// the button's result. `Closed` is false while a question is pending and true once it was answered.
class SelectDialogViewModel : public Mvvm::ViewModelBase {
public:
    using ClickAction = std::function<void(int result)>;
    using SpriteHandle = std::shared_ptr<const Engine::Sprite>;

    SelectDialogViewModel();

    const std::string& Title() const { return title_; }
    void SetTitle(std::string value) { Set(title_, std::move(value), "Title"); }
    const std::string& Message() const { return message_; }
    void SetMessage(std::string value) { Set(message_, std::move(value), "Message"); }
    const SpriteHandle& Sprite() const { return sprite_; }
    void SetSprite(SpriteHandle value) { Set(sprite_, std::move(value), "Sprite"); }
    const Engine::Ref<Mvvm::View>& ContentView() const { return contentView_; }
    void SetContentView(Engine::Ref<Mvvm::View> value) { Set(contentView_, std::move(value), "ContentView"); }
    const std::string& ConfirmButtonText() const { return confirmButtonText_; }
    void SetConfirmButtonText(std::string value) {
        Set(confirmButtonText_, std::move(value), "ConfirmButtonText");
    }
    const std::string& NeutralButtonText() const { return neutralButtonText_; }
    void SetNeutralButtonText(std::string value) {
        Set(neutralButtonText_, std::move(value), "NeutralButtonText");
    }
    const std::string& CancelButtonText() const { return cancelButtonText_; }
    void SetCancelButtonText(std::string value) {
        Set(cancelButtonText_, std::move(value), "CancelButtonText");
    }
    bool CanceledOnTouchOutside() const { return canceledOnTouchOutside_; }
    void SetCanceledOnTouchOutside(bool value) {
        Set(canceledOnTouchOutside_, value, "CanceledOnTouchOutside");
    }
    bool Closed() const { return closed_; }
    /// False starts a new question.
    void SetClosed(bool value);
    const ClickAction& Click() const { return click_; }
    void SetClick(ClickAction value);
    bool ManualCloseOnClicked() const { return manualCloseOnClicked_; }
    void SetManualCloseOnClicked(bool value) { Set(manualCloseOnClicked_, value, "ManualCloseOnClicked"); }
    bool DismissOnClosed() const { return dismissOnClosed_; }
    void SetDismissOnClosed(bool value) { Set(dismissOnClosed_, value, "DismissOnClosed"); }

    /// Reports a result: calls `Click` with it (an exception from it is logged and goes no further), then
    /// marks the question closed, unless the callback has already posed a new one.
    void OnClick(int result);
    /// A question still pending is answered with -2 (cancel), so its asker always hears back before a new
    /// question replaces it or the dialog goes away unanswered.
    void CancelPending();

private:
    std::string title_;
    std::string message_;
    SpriteHandle sprite_;
    Engine::Ref<Mvvm::View> contentView_;
    std::string confirmButtonText_;
    std::string neutralButtonText_;
    std::string cancelButtonText_;
    bool canceledOnTouchOutside_ = false;
    bool closed_ = false;
    ClickAction click_;
    bool manualCloseOnClicked_ = false;
    bool dismissOnClosed_ = false;
    /// Counts the questions posed, so that an answer knows whether its callback posed another.
    int question_ = 0;
};

}  // namespace Content::Common
