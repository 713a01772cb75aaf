/*
 * Keeps handlers under increasing ids and calls them in the order they were added.
 */
#include "platform/touch/FingerEvent.h"

#include <algorithm>

namespace Touch {

int FingerEvent::Add(Handler handler) {
    int id = nextId_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void FingerEvent::Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

void FingerEvent::Raise(const Finger& finger) {
    // Looping over a copy stays valid while a handler adds or removes others; the lookup then
    // skips those removed meanwhile.
    auto snapshot = handlers_;
    for (auto& [id, handler] : snapshot) {
        bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                      [id = id](const auto& entry) { return entry.first == id; });
        if (stillThere)
            handler(finger);
    }
}

}  // namespace Touch
