#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that reacts when the pointer of its drag comes up.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace Widgets
