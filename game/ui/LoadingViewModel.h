#pragma once

#include <memory>

#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/ViewModelBase.h"

namespace Content::Common {

/// The loading cover's view model; it has nothing of its own in use.
class LoadingViewModel : public Mvvm::ViewModelBase {
public:
    LoadingViewModel();
    explicit LoadingViewModel(Mvvm::Messenger* messenger);

    /// Declared and never made: it stays empty.
    std::shared_ptr<Mvvm::SimpleCommand<>> CancelCammand;
};

}  // namespace Content::Common
