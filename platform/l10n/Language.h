#pragma once

#include <string>

namespace L10n {

/// One language of a language source: its name ("English"), its code ("en", may be empty) and whether it
/// may be chosen as the current language.
struct Language {
    std::string name;
    std::string code;
    bool enabled = true;
};

}  // namespace L10n
