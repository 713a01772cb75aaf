#pragma once

namespace Mvvm {

/// Base of every messenger message: it carries its sender, for identity only (it may be null).
class MessageBase {
public:
    explicit MessageBase(const void* sender = nullptr);
    virtual ~MessageBase();

    const void* Sender() const { return sender_; }

private:
    const void* sender_;
};

}  // namespace Mvvm
