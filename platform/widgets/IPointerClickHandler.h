#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that reacts when a pointer goes down and up again on it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace Widgets
