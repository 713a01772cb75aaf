/*
 * Passes construction on to the view-model base; the default constructor gives no messenger.
 */
#include "game/ui/LoadingViewModel.h"

namespace Content::Common {

LoadingViewModel::LoadingViewModel() : LoadingViewModel(nullptr) {}

LoadingViewModel::LoadingViewModel(Mvvm::Messenger* messenger) : Mvvm::ViewModelBase(messenger) {}

}  // namespace Content::Common
