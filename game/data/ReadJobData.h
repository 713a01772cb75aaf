#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/data/TableReader.h"

/// One queued read of the legacy table loader: the file's address and what to do with its bytes.
class ReadJobData {
public:
    using Action = std::function<void(TableReader& reader)>;

    ReadJobData(std::string tableDBPathIn, Action actionIn)
        : tableDBPath(std::move(tableDBPathIn)), action(std::move(actionIn)) {}

    std::string tableDBPath;
    Action action;
};
