#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color32.h"

namespace Widgets {

/// A stretch of text drawn in one colour; without a colour it takes the text's own.
struct TextRun {
    std::string text;
    std::optional<Engine::Color32> color;
};

/// Texts with colour tags: "<color=#rrggbb>" or "<color=#rrggbbaa>" (hex digits) colours what follows up to
/// its "</color>"; tags nest. A tag that is not one of these, a closing tag without an opening one, and a
/// colour of the wrong form stay in the text as written; an opening tag left open runs to the end.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    /// The text without its tags.
    static std::string PlainText(std::string_view text);
    /// Whether some run has a colour of its own.
    static bool HasColor(const std::vector<TextRun>& runs);
};

}  // namespace Widgets
