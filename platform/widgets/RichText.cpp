/*
 * Splits tagged text into runs of one colour in a single pass, using a stack of open colours whose
 * top one applies. Characters gather in a buffer that is flushed just before the stack changes,
 * and whatever is no valid tag falls through as plain characters. PlainText joins the same runs,
 * so it agrees with Parse on what a tag is.
 */
#include "platform/widgets/RichText.h"

#include <cstdint>

namespace Widgets {
namespace {

constexpr std::string_view OpenTag = "<color=";
constexpr std::string_view CloseTag = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<Engine::Color32> ParseHex(std::string_view value) {
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#')
        return std::nullopt;
    // Alpha starts at 255, so the six-digit form is opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Takes the digits after the '#' in pairs: "#ff8000" gives 255, 128 and 0 at i = 0, 2 and 4.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const int high = HexDigit(value[i + 1]);
        const int low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Engine::Color32(channels[0], channels[1], channels[2], channels[3]);
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    // Near the end of the text substr returns fewer characters, so the comparison fails without
    // reading past it.
    return text.substr(at, prefix.size()) == prefix;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Engine::Color32> open;
    std::string pending;
    auto flush = [&] {
        if (pending.empty())
            return;
        std::optional<Engine::Color32> color;
        if (!open.empty())
            color = open.back();
        // Neighbours of equal colour are joined: "a<color=#ff0000></color>b" yields the single run
        // "ab".
        if (!runs.empty() && runs.back().color.has_value() == color.has_value() &&
            (!color || *runs.back().color == *color)) {
            runs.back().text += pending;
        } else {
            runs.push_back(TextRun{pending, color});
        }
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (StartsWith(text, i, OpenTag)) {
                const std::size_t end = text.find('>', i);
                if (end != std::string_view::npos) {
                    if (auto color = ParseHex(text.substr(i + OpenTag.size(), end - i - OpenTag.size()))) {
                        // The text so far belongs to the previous colour, so it must be flushed
                        // before the push.
                        flush();
                        open.push_back(*color);
                        i = end + 1;
                        continue;
                    }
                }
            } else if (StartsWith(text, i, CloseTag) && !open.empty()) {
                flush();
                open.pop_back();
                i += CloseTag.size();
                continue;
            }
        }
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::PlainText(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text))
        plain += run.text;
    return plain;
}

bool RichText::HasColor(const std::vector<TextRun>& runs) {
    for (const TextRun& run : runs) {
        if (run.color)
            return true;
    }
    return false;
}

}  // namespace Widgets
