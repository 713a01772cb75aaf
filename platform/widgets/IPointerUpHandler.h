#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that reacts when a pointer that went down on it comes up, wherever that happens.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace Widgets
