#pragma once

#include "platform/engine/Component.h"

/// A component that templates carry; it does nothing.
class PEDestoryTimed : public Engine::Component {};
