#pragma once

#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/ObservableObject.h"

namespace Mvvm {

/// Base of the view models: an observable object that knows the messenger it was made with (may be none;
/// the messenger, the app-wide one in practice, outlives its view models).
/// `Dispose` releases what the view model holds; a view model that subscribes to anything releases it in
/// `OnDispose`. Disposing twice counts once.
class ViewModelBase : public ObservableObject {
public:
    explicit ViewModelBase(Messenger* messenger = nullptr);
    ~ViewModelBase() override;

    Messenger* GetMessenger() const { return messenger_; }

    void Dispose();
    bool IsDisposed() const { return disposed_; }

protected:
    virtual void OnDispose() {}

private:
    Messenger* messenger_;
    bool disposed_ = false;
};

}  // namespace Mvvm
