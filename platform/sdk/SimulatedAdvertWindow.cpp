/*
 * Builds a simulated advert on a root object of its own: a full-screen backdrop, a centred panel
 * with a stripe and two texts, and two buttons. Open puts these together with the local helpers,
 * then hands the advert to the window component, which owns a share of it. The buttons hold weak
 * references and pass a press on to the advert, either as watched or as closed without reward.
 * Closing the window is left to the advert, as the listeners only report the press.
 */
#include "platform/sdk/SimulatedAdvertWindow.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdk/DesktopRewardedAd.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Sdk {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

const Color Backdrop(0.05f, 0.06f, 0.10f, 0.94f);
const Color Panel(0.97f, 0.95f, 0.91f, 1.0f);
const Color Ink(0.16f, 0.17f, 0.22f, 1.0f);
const Color Muted(0.38f, 0.40f, 0.47f, 1.0f);
const Color Stripe(0.93f, 0.55f, 0.20f, 1.0f);
const Color FinishColor(0.20f, 0.60f, 0.36f, 1.0f);
const Color CloseColor(0.46f, 0.49f, 0.56f, 1.0f);

/// A child laid out in its parent: anchors at the given fractions, `size` and `position` in canvas units
/// from the anchor (a stretched axis takes `size` as its inset on both sides, negated).
GameObject* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                  Vector2 position = Vector2(0.0f, 0.0f)) {
    GameObject* object = GameObject::Create(name, parent->GetTransform(), GameObject::TransformKind::Rect);
    Engine::RectTransform* rect = object->GetRectTransform();
    // Equal anchors pin a point, so `size` is the size itself, as for the 900 by 860 panel.
    // Anchors at 0 and 1 stretch that axis, so the title's -80 makes it 820 wide in the 900 wide
    // panel.
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The image is what a pointer press can hit; the stripe passes false because the panel behind it
// already takes the press.
Widgets::Image* Fill(GameObject* object, const Color& color, bool takesHits) {
    auto* image = object->AddComponent<Widgets::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(takesHits);
    return image;
}

void Label(GameObject* object, std::string text, float fontSize, const Color& color) {
    auto* label = object->AddComponent<Widgets::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(Widgets::TextAnchor::MiddleCenter);
    // The text takes no presses, so one on a button's caption falls through to the button's own
    // image.
    label->SetRaycastTarget(false);
}

// Anchored to the middle of the panel's bottom edge, so a larger `y` sits higher. The image has to
// take hits, since the caption does not.
Widgets::Button* MakeButton(GameObject* panel, const char* name, const char* text, const Color& color,
                            float y) {
    GameObject* object = Child(panel, name, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(660.0f, 132.0f),
                               Vector2(0.0f, y));
    Fill(object, color, true);
    auto* button = object->AddComponent<Widgets::Button>();
    GameObject* caption =
        Child(object, "Label", Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f));
    Label(caption, text, 48.0f, Color::White());
    return button;
}

}  // namespace

Engine::Ref<SimulatedAdvertWindow> SimulatedAdvertWindow::Open(std::shared_ptr<DesktopRewardedAd> ad) {
    GameObject* root = GameObject::Create("Simulated advert", nullptr, GameObject::TransformKind::Rect);
    Engine::SceneManager::DontDestroyOnLoad(root);
    root->AddComponent<Widgets::CanvasScaler>();
    root->AddComponent<Widgets::Canvas>();
    // The backdrop takes every press, so nothing behind the advert can be touched while it is open.
    Fill(Child(root, "Backdrop", Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 0.0f)), Backdrop,
         true);

    GameObject* panel =
        Child(root, "Panel", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(900.0f, 860.0f));
    Fill(panel, Panel, true);
    Fill(Child(panel, "Stripe", Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(0.0f, 24.0f),
               Vector2(0.0f, -12.0f)),
         Stripe, false);
    Label(Child(panel, "Title", Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-80.0f, 200.0f),
                Vector2(0.0f, -140.0f)),
          Title, 54.0f, Ink);
    // The advert is read here while `ad` still holds it; the move into the window below leaves
    // `ad` empty. Open therefore needs a non-null advert.
    Label(Child(panel, "Details", Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-100.0f, 200.0f),
                Vector2(0.0f, -340.0f)),
          "Ad unit \"" + ad->AdUnitId() + "\"\nOn a device a rewarded video would play here.", 38.0f, Muted);

    auto* window = root->AddComponent<SimulatedAdvertWindow>();
    window->ad_ = std::move(ad);
    // The buttons stand 154 units apart (250 - 96) and are 132 high, which leaves a gap of 22.
    Widgets::Button* finish = MakeButton(panel, "FinishButton", FinishLabel, FinishColor, 250.0f);
    Widgets::Button* close = MakeButton(panel, "CloseButton", CloseLabel, CloseColor, 96.0f);
    window->finish_ = finish;
    window->close_ = close;
    // Taken from the window's member, as `ad` is empty by now. The listeners add no owner of the
    // advert, and a press after it is gone does nothing; during a press, `shown` keeps it alive
    // until the call returns.
    std::weak_ptr<DesktopRewardedAd> weak = window->ad_;
    finish->onClick.AddListener([weak] {
        if (auto shown = weak.lock())
            shown->FinishWatching();
    });
    close->onClick.AddListener([weak] {
        if (auto shown = weak.lock())
            shown->CloseWithoutReward();
    });
    return window;
}

}  // namespace Sdk
