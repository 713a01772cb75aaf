/*
 * Walks the collected widget items in order and turns each into a painter call. An item's clip is
 * applied first, then its image or, failing that, its non-empty text is drawn. Text goes through a
 * local helper that chooses between coloured runs and one plain string.
 */
#include "platform/render/WidgetCanvasPass.h"

#include <algorithm>

#include "platform/render/UiPainter.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

namespace Render {
namespace {

// Smallest upright rect around the four corners, so a turned text rect is laid out unrotated in
// its bounds: corners (0,5), (5,10), (10,5), (5,0) give x 0 to 10, y 0 to 10.
Engine::Rect Bounds(const std::array<Engine::Vector2, 4>& corners) {
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Colour tags draw as colours; a text without any draws as it stands.
void DrawText(UiPainter& painter, const Widgets::Text& text, const Engine::Rect& rect,
              const TextStyle& style) {
    if (text.GetSupportRichText()) {
        const std::vector<Widgets::TextRun> runs = Widgets::RichText::Parse(text.GetText());
        if (Widgets::RichText::HasColor(runs)) {
            painter.DrawRichText(runs, rect, style);
            return;
        }
        // No run has a colour here, so the runs are joined and drawn in the style's colour alone.
        std::string plain;
        for (const Widgets::TextRun& run : runs)
            plain += run.text;
        painter.DrawText(plain, rect, style);
        return;
    }
    painter.DrawText(text.GetText(), rect, style);
}

}  // namespace

void WidgetCanvasPass::DrawCanvases(UiPainter& painter) {
    for (const Widgets::DrawItem& item : Widgets::DrawList::Collect()) {
        // The painter keeps a clip until it is changed, so an unclipped item must clear the one
        // before it.
        if (item.clip) {
            painter.SetClipRect(*item.clip);
        } else {
            painter.ClearClipRect();
        }
        if (item.image) {
            if (const auto& sprite = item.image->GetSprite()) {
                painter.DrawSprite(item.corners, *sprite, item.color,
                                   item.image->GetType() == Widgets::ImageType::Sliced, item.pixelScale);
            } else {
                painter.DrawQuad(item.corners, item.color);
            }
        } else if (item.text && !item.text->GetText().empty()) {
            TextStyle style;
            style.fontSize = item.fontPixels;
            style.color = item.color;
            style.alignment = item.text->GetAlignment();
            style.wrap = item.text->GetWrap();
            DrawText(painter, *item.text, Bounds(item.corners), style);
        }
    }
    // The last item's clip would otherwise still cut whatever is drawn next.
    painter.ClearClipRect();
}

}  // namespace Render
