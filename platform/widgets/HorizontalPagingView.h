#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/IBeginDragHandler.h"
#include "platform/widgets/IDragHandler.h"
#include "platform/widgets/IEndDragHandler.h"
#include "platform/widgets/UIEvent.h"

namespace Engine {
class RectTransform;
}

namespace Widgets {

class Button;

/// Pages side by side, one viewport wide each, shown one at a time. The pages are the children of
/// `content`; the view lays them out left to right. Dragging moves the pages with the pointer (no further
/// than the first and the last); at the release the view settles on the next or previous page when the
/// drag went a fifth of a page that way, else back on its page. The previous and next buttons move one
/// page. Every change of the current page raises `onPageChanged` with the new index. The view clips the
/// pages to its rect and shows its first page each time it is enabled.
class HorizontalPagingView : public Engine::Component,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
public:
    UIEvent<int> onPageChanged;

    int CurrentPage() const { return currentPage_; }
    int PageCount() const;
    /// Makes a page current (clamped to the pages there are) and slides to it, or jumps without `animate`.
    void MoveToPage(int page, bool animate = true);
    void MoveToPreviousPage() { MoveToPage(currentPage_ - 1); }
    void MoveToNextPage() { MoveToPage(currentPage_ + 1); }

    Engine::RectTransform* GetContent() const { return content_.Get(); }
    void SetContent(Engine::RectTransform* content);
    void SetButtons(Button* previous, Button* next);

    /// The content's offset from the first page, in the view's units (0 on the first page).
    float Offset() const { return offset_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { dragging_ = false; }
    /// Lays the pages out again when the view's width changed, and runs the slide.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Reads "content" (a rect transform), "previousButton" and "nextButton".
    void Deserialize(Engine::FieldReader& fields) override;

    /// Seconds a slide to a page takes.
    static constexpr float SlideSeconds = 0.25f;

private:
    float PageWidth() const;
    void LayOut();
    void ApplyOffset();
    void HookButtons();
    void UnhookButtons();

    Engine::Ref<Engine::RectTransform> content_;
    Engine::Ref<Button> previousButton_;
    Engine::Ref<Button> nextButton_;
    int previousListener_ = 0;
    int nextListener_ = 0;

    int currentPage_ = 0;
    float offset_ = 0.0f;
    float laidOutWidth_ = -1.0f;
    int laidOutPages_ = -1;
    bool dragging_ = false;
    float dragStart_ = 0.0f;
    bool sliding_ = false;
    float slideFrom_ = 0.0f;
    float slideElapsed_ = 0.0f;
};

}  // namespace Widgets
