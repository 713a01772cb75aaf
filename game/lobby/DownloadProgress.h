#pragma once

#include "platform/mvvm/ViewModelBase.h"

namespace Content::Common {

/// What the download window's bar shows: its value and whether it is shown.
class DownloadProgress : public Mvvm::ViewModelBase {
public:
    float Progress() const { return progress; }
    /// Kept within [0, 1] (a value that is not a number reads as 0), so the bar never runs past its ends.
    void SetProgress(float value);
    bool Enable() const { return enable; }
    void SetEnable(bool value) { Set(enable, value, "Enable"); }

private:
    float progress = 0.0f;
    bool enable = false;
};

}  // namespace Content::Common
