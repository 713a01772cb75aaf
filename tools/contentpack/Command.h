#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ContentPack {

/// One sub-command of the `contentpack` tool. `run` gets the arguments after the command's name and
/// returns the process exit code; it reports its own errors on stderr.
struct Command {
    std::string name;
    std::string usage;
    std::function<int(const std::vector<std::string>& args)> run;
};

/// Adds a sub-command; each command registers once from its own source file.
bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

}  // namespace ContentPack
