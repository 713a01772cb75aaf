#pragma once

#include <deque>
#include <memory>

#include "game/core/utils/FrameLimitOperation.h"
#include "game/core/utils/SingletonBehaviour.h"

/// Runs long operations one at a time, in the order they were added: one `Update` of the first operation
/// per frame, and once it is done the next one starts in the following frame.
class FrameLimitOperationManager : public Brimlow::Utils::SingletonBehaviour<FrameLimitOperationManager> {
public:
    /// Queues an operation behind those already waiting.
    void AddOperation(std::unique_ptr<FrameLimitOperation> operation);
    /// Does nothing: queued operations always run to their end, since their callers wait for their callbacks.
    void CancelAllOperations();

    void Update() override;

private:
    std::deque<std::unique_ptr<FrameLimitOperation>> progressOperations;
};
