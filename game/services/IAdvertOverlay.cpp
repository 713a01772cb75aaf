#include "game/services/IAdvertOverlay.h"

#include <utility>

namespace Ads {
namespace {

// Constant-initialised, so an installation made while the libraries load is never overwritten.
constinit IAdvertOverlay::Source installedSource = nullptr;

}  // namespace

IAdvertOverlay* IAdvertOverlay::Current() {
    return installedSource ? installedSource() : nullptr;
}

IAdvertOverlay::Source IAdvertOverlay::Install(Source source) {
    return std::exchange(installedSource, source);
}

}  // namespace Ads
