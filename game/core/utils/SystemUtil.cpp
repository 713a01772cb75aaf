#include "game/core/utils/SystemUtil.h"

#include "platform/engine/Input.h"

bool SystemUtil::GetKeyDownEscape() {
    return Engine::Input::GetKeyDown(Engine::KeyCode::Escape);
}
