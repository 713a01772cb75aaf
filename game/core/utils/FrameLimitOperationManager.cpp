#include "game/core/utils/FrameLimitOperationManager.h"

void FrameLimitOperationManager::AddOperation(std::unique_ptr<FrameLimitOperation> operation) {
    if (operation)
        progressOperations.push_back(std::move(operation));
}

void FrameLimitOperationManager::CancelAllOperations() {}

void FrameLimitOperationManager::Update() {
    if (progressOperations.empty())
        return;
    // Held by pointer: the step may queue further operations, which leaves the first one where it is.
    FrameLimitOperation* first = progressOperations.front().get();
    first->Update();
    if (first->IsDone())
        progressOperations.pop_front();
}
