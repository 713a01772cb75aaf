#pragma once

#include <cstdint>
#include <string>

#include "game/data/BReader.h"

/// A text in the table languages; no table file fills it.
class Multilingual : public BReader {
public:
    bool Read(TableReader& reader) override;
    bool Regist() override;
    std::int32_t NUM() const override;

    std::int32_t Num = 0;
    std::string Kor;
    std::string Eng;
    std::string Jpn;
};
