#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// A keyed text value; loaded with the other tables, read by nothing in the game.
class PR : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Num = 0;
    std::string Type;
    std::string Key;
    std::string Value;
};
