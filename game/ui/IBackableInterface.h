#pragma once

namespace GameFramework {

/// A window that handles the back key itself while it is the current main window.
class IBackableInterface {
public:
    virtual ~IBackableInterface() = default;
    virtual void OnBack() = 0;
};

}  // namespace GameFramework
