#pragma once

#include "platform/engine/Component.h"

namespace Content {

/// The global window manager of the first scene; its containers, window cache and back key arrive with
/// the window manager work.
class BrimlowGUIManager : public Engine::Component {};

}  // namespace Content
