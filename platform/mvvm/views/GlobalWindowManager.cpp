/*
 * Picks the first global window manager that is active and enabled, or null when none qualifies.
 */
#include "platform/mvvm/views/GlobalWindowManager.h"

#include "platform/engine/FindObjects.h"

namespace Mvvm {

GlobalWindowManager* GlobalWindowManager::Find() {
    for (GlobalWindowManager* manager : Engine::FindObjectsOfType<GlobalWindowManager>()) {
        if (manager->IsActiveAndEnabled())
            return manager;
    }
    return nullptr;
}

}  // namespace Mvvm
