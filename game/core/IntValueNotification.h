#pragma once

namespace GameFramework {

/// An interaction-request payload holding one int (the lobby uses it to focus a diorama by id).
class IntValueNotification {
public:
    explicit IntValueNotification(int value) : value_(value) {}

    int Value() const { return value_; }

private:
    int value_;
};

}  // namespace GameFramework
