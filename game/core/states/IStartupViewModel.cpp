/*
 * Holds one maker of view models for the whole process: `SetFactory` replaces it and `Create`
 * calls it.
 */
#include "game/core/states/IStartupViewModel.h"

#include <utility>

namespace Content::Startup {
namespace {

IStartupViewModel::Factory& InstalledFactory() {
    // Built on the first call, so `SetFactory` works even during static initialisation, whatever
    // the order of the source files.
    static IStartupViewModel::Factory factory;
    return factory;
}

}  // namespace

void IStartupViewModel::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

std::shared_ptr<IStartupViewModel> IStartupViewModel::Create(Mvvm::Messenger* messenger, bool testPlay,
                                                             bool dioramaTestPlay) {
    const Factory& factory = InstalledFactory();
    return factory ? factory(messenger, testPlay, dioramaTestPlay) : nullptr;
}

}  // namespace Content::Startup
