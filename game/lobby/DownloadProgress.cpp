/*
 * Limits the download bar's value before it is stored through the view model's property setter.
 */
#include "game/lobby/DownloadProgress.h"

#include <algorithm>
#include <cmath>

namespace Content::Common {

void DownloadProgress::SetProgress(float value) {
    // The not-a-number test has to come first, since std::clamp's comparisons are false for such a
    // value and would let it through. For example, 1.3 becomes 1 and -0.2 becomes 0.
    Set(progress, std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f), "Progress");
}

}  // namespace Content::Common
