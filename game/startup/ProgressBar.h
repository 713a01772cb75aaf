#pragma once

#include "platform/mvvm/ViewModelBase.h"

namespace Content::Startup {

/// The start-up screen's progress bar: its value from 0 to 1 and whether the bar and its percentage text
/// show.
class ProgressBar : public Mvvm::ViewModelBase {
public:
    float Progress() const { return progress; }
    void SetProgress(float value) { Set(progress, value, "Progress"); }
    bool Enable() const { return enable; }
    void SetEnable(bool value) { Set(enable, value, "Enable"); }

private:
    float progress = 0.0f;
    bool enable = false;
};

}  // namespace Content::Startup
