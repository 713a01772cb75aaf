#pragma once

#include <string>

/// The kind of an inspector help note.
enum class MessageType { None = 0, Info = 1, Warning = 2, Error = 3 };

/// An inspector help note on a field; at run time it only carries its text and kind.
struct HelpAttribute {
    std::string text;
    MessageType type = MessageType::None;
};
