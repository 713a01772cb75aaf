#include "game/data/IGameDataAnalytics.h"

#include <utility>

namespace Content::GameData {
namespace {

// Constant-initialised, so an installation made while the libraries load is never overwritten.
constinit IGameDataAnalytics::Source installedSource = nullptr;

}  // namespace

IGameDataAnalytics* IGameDataAnalytics::Current() {
    return installedSource ? installedSource() : nullptr;
}

IGameDataAnalytics::Source IGameDataAnalytics::Install(Source source) {
    return std::exchange(installedSource, source);
}

}  // namespace Content::GameData
