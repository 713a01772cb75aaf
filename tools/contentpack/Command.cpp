/*
 * Keeps the sub-commands in a function-local static, built on first use, so static initialisers
 * elsewhere can register in any order.
 */
#include "tools/contentpack/Command.h"

namespace ContentPack {
namespace {

std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}

}  // namespace

bool RegisterCommand(Command command) {
    Registry().push_back(std::move(command));
    return true;
}

const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace ContentPack
