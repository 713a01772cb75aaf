#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that follows a pointer dragged from it (or from a child of it): each movement of the pointer
/// while the drag lasts. The drag goes to the nearest such component above the pressed widget.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};

}  // namespace Widgets
