#pragma once

/// Device input helpers.
class SystemUtil {
public:
    /// The back key (Escape; Android's back button) went down in this frame.
    static bool GetKeyDownEscape();
};
