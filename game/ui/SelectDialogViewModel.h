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

    const std::string& Title() const { return title; }
    void SetTitle(std::string value) { Set(title, std::move(value), "Title"); }
    const std::string& Message() const { return message; }
    void SetMessage(std::string value) { Set(message, std::move(value), "Message"); }
    const SpriteHandle& Sprite() const { return sprite; }
    void SetSprite(SpriteHandle value) { Set(sprite, std::move(value), "Sprite"); }
    const Engine::Ref<Mvvm::View>& ContentView() const { return contentView; }
    void SetContentView(Engine::Ref<Mvvm::View> value) { Set(contentView, std::move(value), "ContentView"); }
    const std::string& ConfirmButtonText() const { return confirmButtonText; }
    void SetConfirmButtonText(std::string value) {
        Set(confirmButtonText, std::move(value), "ConfirmButtonText");
    }
    const std::string& NeutralButtonText() const { return neutralButtonText; }
    void SetNeutralButtonText(std::string value) {
        Set(neutralButtonText, std::move(value), "NeutralButtonText");
    }
    const std::string& CancelButtonText() const { return cancelButtonText; }
    void SetCancelButtonText(std::string value) {
        Set(cancelButtonText, std::move(value), "CancelButtonText");
    }
    bool CanceledOnTouchOutside() const { return canceledOnTouchOutside; }
    void SetCanceledOnTouchOutside(bool value) {
        Set(canceledOnTouchOutside, value, "CanceledOnTouchOutside");
    }
    bool Closed() const { return closed; }
    /// False starts a new question.
    void SetClosed(bool value);
    const ClickAction& Click() const { return click; }
    void SetClick(ClickAction value);
    bool ManualCloseOnClicked() const { return manualCloseOnClicked; }
    void SetManualCloseOnClicked(bool value) { Set(manualCloseOnClicked, value, "ManualCloseOnClicked"); }
    bool DismissOnClosed() const { return dismissOnClosed; }
    void SetDismissOnClosed(bool value) { Set(dismissOnClosed, value, "DismissOnClosed"); }

    /// Reports a result: calls `Click` with it (an exception from it is logged and goes no further), then
    /// marks the question closed, unless the callback has already posed a new one.
    void OnClick(int result);
    /// A question still pending is answered with -2 (cancel), so its asker always hears back before a new
    /// question replaces it or the dialog goes away unanswered.
    void CancelPending();

private:
    std::string title;
    std::string message;
    SpriteHandle sprite;
    Engine::Ref<Mvvm::View> contentView;
    std::string confirmButtonText;
    std::string neutralButtonText;
    std::string cancelButtonText;
    bool canceledOnTouchOutside = false;
    bool closed = false;
    ClickAction click;
    bool manualCloseOnClicked = false;
    bool dismissOnClosed = false;
    /// Counts the questions posed, so that an answer knows whether its callback posed another.
    int question = 0;
};

}  // namespace Content::Common
