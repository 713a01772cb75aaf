#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that reacts when a pointer pressed on it (or on a child of it) starts to move: a drag begins.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

}  // namespace Widgets
