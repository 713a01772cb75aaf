#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// A row of the tag description (the enum names the tables use); no table file fills it and its `Regist`
/// keeps nothing.
class Tag : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Num = 0;
    std::string Type;
    std::string ObjectLockType;
    std::string ItemType;
    std::string Reserved;
};
