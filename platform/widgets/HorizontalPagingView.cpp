/*
 * Slides a strip of equally wide pages behind a mask. Drags, buttons and callers meet in
 * MoveToPage, which sets the current page and either starts a slide or jumps. The strip's place is
 * offset_, which a drag changes directly and LateUpdate changes during a slide; ApplyOffset moves
 * the content by its negative. LayOut runs every LateUpdate but places pages only after the width
 * or the page count changed.
 */
#include "platform/widgets/HorizontalPagingView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/ScrollDirection.h"

REGISTER_COMPONENT(Widgets::HorizontalPagingView)

namespace Widgets {
namespace {

using Engine::Vector2;

// Share of a page a drag must cover to turn the page.
constexpr float TurnShare = 0.2f;

}  // namespace

int HorizontalPagingView::PageCount() const {
    Engine::RectTransform* content = content_.Get();
    return content ? content->ChildCount() : 0;
}

void HorizontalPagingView::MoveToPage(int page, bool animate) {
    const int count = PageCount();
    if (count == 0)
        return;
    // With 3 pages, a request for page 5 becomes 2 and one for -1 becomes 0, so the buttons need
    // no end checks.
    page = std::clamp(page, 0, count - 1);
    const bool changed = page != currentPage_;
    currentPage_ = page;
    // LateUpdate runs the slide, so an inactive view jumps instead. A slide starts at the present
    // offset, which lets it take over from a drag or an unfinished slide without a jerk.
    if (animate && IsActiveAndEnabled()) {
        sliding_ = true;
        slideFrom_ = offset_;
        slideElapsed_ = 0.0f;
    } else {
        sliding_ = false;
        offset_ = static_cast<float>(page) * PageWidth();
        ApplyOffset();
    }
    // Raised last, when the state is complete, so a listener may call MoveToPage itself. A slide
    // has only begun by then.
    if (changed)
        onPageChanged.Invoke(page);
}

void HorizontalPagingView::SetContent(Engine::RectTransform* content) {
    content_ = content;
    // PageWidth is never negative, so -1 matches no real width and forces LayOut to place
    // everything.
    laidOutWidth_ = -1.0f;
    LayOut();
}

void HorizontalPagingView::SetButtons(Button* previous, Button* next) {
    // Must come before the refs change: the listener ids belong to the old buttons.
    UnhookButtons();
    previousButton_ = previous;
    nextButton_ = next;
    HookButtons();
}

void HorizontalPagingView::OnBeginDrag(const PointerEventData& event) {
    if (event.button != InputButton::Left || PageCount() == 0)
        return;
    dragging_ = true;
    sliding_ = false;
    dragStart_ = offset_;
}

void HorizontalPagingView::OnDrag(const PointerEventData& event) {
    if (!dragging_)
        return;
    // The delta is in screen pixels, the offset in the view's units: at scale 2, a move of 30
    // pixels shifts the pages by 15. Moving the pointer left raises the offset.
    const float scale = GetTransform()->LossyScale().x;
    if (scale == 0.0f)
        return;
    const float last = static_cast<float>(std::max(0, PageCount() - 1)) * PageWidth();
    offset_ = std::clamp(offset_ - event.delta.x / scale, 0.0f, last);
    ApplyOffset();
}

void HorizontalPagingView::OnEndDrag(const PointerEventData&) {
    if (!dragging_)
        return;
    dragging_ = false;
    const float width = PageWidth();
    // With pages 400 wide the limit is 80. From page 1 at 400, a release at 490 turns to page 2,
    // while one at 340 slides back. However long the drag, it turns one page at most.
    const float moved = offset_ - static_cast<float>(currentPage_) * width;
    int page = currentPage_;
    // At width 0 the limit would be 0 too, and even an unmoved drag would turn the page.
    if (width > 0.0f && std::fabs(moved) >= TurnShare * width)
        page += moved > 0.0f ? 1 : -1;
    MoveToPage(page);  // on the same page this slides back to it
}

void HorizontalPagingView::Awake() {
    if (!GetGameObject()->GetComponent<RectMask>())
        GetGameObject()->AddComponent<RectMask>();
    HookButtons();
}

void HorizontalPagingView::OnEnable() {
    // Every showing starts on the first page; no page change is raised for it.
    currentPage_ = 0;
    offset_ = 0.0f;
    sliding_ = false;
    dragging_ = false;
    laidOutWidth_ = -1.0f;
    LayOut();
}

void HorizontalPagingView::LateUpdate() {
    LayOut();
    if (!sliding_ || dragging_)
        return;
    slideElapsed_ += Engine::Time::GetUnscaledDeltaTime();
    // Unscaled time keeps the slide independent of the game's time scale. The easing is fast
    // first, then slow: halfway through the time, 0.875 of the way is done.
    const float t = std::min(1.0f, slideElapsed_ / SlideSeconds);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    // Worked out anew each frame, so a slide still ends on its page when the width changes
    // meanwhile.
    const float target = static_cast<float>(currentPage_) * PageWidth();
    offset_ = slideFrom_ + (target - slideFrom_) * eased;
    if (t >= 1.0f) {
        offset_ = target;
        sliding_ = false;
    }
    ApplyOffset();
}

void HorizontalPagingView::OnDestroy() {
    UnhookButtons();
}

void HorizontalPagingView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("content", content_);
    fields.Read("previousButton", previousButton_);
    fields.Read("nextButton", nextButton_);
}

float HorizontalPagingView::PageWidth() const {
    auto* rect = GetGameObject()->GetRectTransform();
    return rect ? std::max(0.0f, rect->GetRect().width) : 0.0f;
}

void HorizontalPagingView::LayOut() {
    Engine::RectTransform* content = content_.Get();
    if (!content)
        return;
    const float width = PageWidth();
    const int count = PageCount();
    if (width == laidOutWidth_ && count == laidOutPages_)
        return;
    laidOutWidth_ = width;
    laidOutPages_ = count;
    for (int i = 0; i < count; ++i) {
        if (auto* page = dynamic_cast<Engine::RectTransform*>(content->GetChild(i)))
            PlaceAlong(*page, ScrollDirection::Horizontal, static_cast<float>(i) * width, width);
    }
    // At rest the offset follows the new width: page 2 moves from 800 to 1000 when pages grow from
    // 400 to 500. The clamp covers pages that were removed. A running drag or slide keeps its
    // offset.
    if (!sliding_ && !dragging_)
        offset_ = static_cast<float>(std::clamp(currentPage_, 0, std::max(0, count - 1))) * width;
    PlaceAlong(*content, ScrollDirection::Horizontal, -offset_, static_cast<float>(count) * width);
}

void HorizontalPagingView::ApplyOffset() {
    if (Engine::RectTransform* content = content_.Get())
        content->SetAnchoredPosition(Vector2(-offset_, 0.0f));
}

// An id of 0 means not hooked, so a repeated call adds no second listener.
void HorizontalPagingView::HookButtons() {
    // The buttons may outlive the view: their listeners check that it is still there.
    Engine::Ref<HorizontalPagingView> self(this);
    if (Button* previous = previousButton_.Get(); previous && previousListener_ == 0) {
        previousListener_ = previous->onClick.AddListener([self] {
            if (HorizontalPagingView* view = self.Get())
                view->MoveToPreviousPage();
        });
    }
    if (Button* next = nextButton_.Get(); next && nextListener_ == 0) {
        nextListener_ = next->onClick.AddListener([self] {
            if (HorizontalPagingView* view = self.Get())
                view->MoveToNextPage();
        });
    }
}

void HorizontalPagingView::UnhookButtons() {
    if (Button* previous = previousButton_.Get(); previous && previousListener_ != 0)
        previous->onClick.RemoveListener(previousListener_);
    if (Button* next = nextButton_.Get(); next && nextListener_ != 0)
        next->onClick.RemoveListener(nextListener_);
    // Cleared even when a button is already gone, so that HookButtons can hook new ones.
    previousListener_ = 0;
    nextListener_ = 0;
}

}  // namespace Widgets
