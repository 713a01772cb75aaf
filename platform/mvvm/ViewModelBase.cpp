#include "platform/mvvm/ViewModelBase.h"

namespace Mvvm {

ViewModelBase::ViewModelBase(std::shared_ptr<Messenger> messenger) : messenger_(std::move(messenger)) {}

ViewModelBase::~ViewModelBase() = default;

void ViewModelBase::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    OnDispose();
    messenger_.reset();
}

}  // namespace Mvvm
