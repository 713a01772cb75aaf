#pragma once

#include <memory>

#include "platform/mvvm/Messenger.h"
#include "platform/mvvm/ObservableObject.h"

namespace Mvvm {

/// Base of the view models: an observable object that holds the messenger it was made with (may be none).
/// `Dispose` releases what the view model holds; a view model that subscribes to anything releases it in
/// `OnDispose`. Disposing twice counts once.
class ViewModelBase : public ObservableObject {
public:
    explicit ViewModelBase(std::shared_ptr<Messenger> messenger = nullptr);
    ~ViewModelBase() override;

    const std::shared_ptr<Messenger>& GetMessenger() const { return messenger_; }

    void Dispose();
    bool IsDisposed() const { return disposed_; }

protected:
    virtual void OnDispose() {}

private:
    std::shared_ptr<Messenger> messenger_;
    bool disposed_ = false;
};

}  // namespace Mvvm
