#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// One theme and the localisation term of its name.
class ThemeTable : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Id = 0;
    std::string ThemeNameStringId;
};
