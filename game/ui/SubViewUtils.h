#pragma once

#include "platform/mvvm/InteractionEventArgs.h"

namespace Mvvm {
class View;
}

/// What the screen windows do with the sub-views they host, one shown per mode of the screen.
class SubViewUtils {
public:
    /// Puts a sub-view at its window's horizontal centre, keeping its height and depth.
    static void CentreHorizontally(Mvvm::View& view);
    /// Shows or hides a sub-view (when the template has it) and reports the request done either way.
    static void SetVisibility(Mvvm::View* view, bool visible, const Mvvm::InteractionEventArgs<>& args);
};
