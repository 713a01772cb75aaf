/*
 * Starts routines on the shared `Executors` host, directly or through the main-thread queue.
 */
#include "platform/mvvm/RoutineExecutor.h"

#include <memory>

#include "platform/base/MainThread.h"
#include "platform/mvvm/Executors.h"

namespace Mvvm {

void RoutineExecutor::RunOnCoroutine(Engine::Routine routine) const {
    if (!routine.Valid())
        return;
    if (Base::MainThread::IsMainThread()) {
        Executors::Instance().StartCoroutine(std::move(routine));
        return;
    }
    // Boxed: the main-thread queue holds copyable actions only.
    auto box = std::make_shared<Engine::Routine>(std::move(routine));
    // Running this moves the routine out of the box, so the action can work only once.
    Base::MainThread::Post([box] { Executors::Instance().StartCoroutine(std::move(*box)); });
}

}  // namespace Mvvm
