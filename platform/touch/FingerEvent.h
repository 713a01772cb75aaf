#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Touch {

struct Finger;

/// A list of handlers called with a finger. Handlers added or removed while it is being raised take effect
/// from the next raise; a handler removed during the raise is not called afterwards.
class FingerEvent {
public:
    using Handler = std::function<void(const Finger&)>;

    /// Returns an id for Remove.
    int Add(Handler handler);
    void Remove(int id);
    void Raise(const Finger& finger);
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace Touch
