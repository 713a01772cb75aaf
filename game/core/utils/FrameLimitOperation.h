#pragma once

/// A long operation of the per-frame operation queue, spread over frames: the queue calls `Update` once per
/// frame until `IsDone`.
class FrameLimitOperation {
public:
    virtual ~FrameLimitOperation() = default;
    /// One frame's step; true while the operation is in progress (the queue does not use the answer).
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
};
