/*
 * Disposal runs the OnDispose hook once and clears the messenger pointer only after the hook
 * returns.
 */
#include "platform/mvvm/ViewModelBase.h"

namespace Mvvm {

ViewModelBase::ViewModelBase(Messenger* messenger) : messenger_(messenger) {}

ViewModelBase::~ViewModelBase() = default;

void ViewModelBase::Dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    OnDispose();
    messenger_ = nullptr;
}

}  // namespace Mvvm
