#pragma once

#include "platform/widgets/PointerEventData.h"

namespace Widgets {

/// A component that reacts when a pointer goes down on its object or a child of it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace Widgets
