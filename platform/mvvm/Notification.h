#pragma once

#include <string>

namespace Mvvm {

/// Base payload of an interaction request: a title and a message. Screens derive their own payloads from it.
class Notification {
public:
    Notification();
    Notification(std::string title, std::string message);
    virtual ~Notification();

    const std::string& Title() const { return title_; }
    const std::string& Message() const { return message_; }

private:
    std::string title_;
    std::string message_;
};

}  // namespace Mvvm
