/*
 * Turns a component's stored settings into a tween ready to run. The base class's `CreateTween`
 * calls `MakeTween`, which finds the object to animate, lets `MakeForType` pick the property and
 * its end value, and then puts the timing, loops, id and ease on the result. A null result means
 * no tween: settings that are switched off give it quietly, while a missing target or component is
 * logged first. The settings are read when a tween is made, so a later change shows in the next
 * one.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EnumField.h"
#include "platform/widgets/Graphic.h"

REGISTER_COMPONENT(Tween::TweenAnimation)

namespace Tween {

// Null when `targetIsSelf_` is off and the reference yields no component. The target may sit on
// another object, whose components `MakeForType` then searches.
Engine::GameObject* TweenAnimation::TargetObject() const {
    if (targetIsSelf_)
        return GetGameObject();
    Engine::Component* target = target_.Get();
    return target ? target->GetGameObject() : nullptr;
}

void TweenAnimation::Problem(const std::string& what) const {
    Base::Log::Warning("TweenAnimation '" + settings_.id + "' on '" + ObjectName() +
                       "' makes no tween: " + what);
}

std::shared_ptr<Tweener> TweenAnimation::MakeTween() {
    if (!settings_.isActive || !settings_.isValid || settings_.animationType == TweenAnimationType::None)
        return nullptr;
    Engine::GameObject* object = TargetObject();
    if (!object) {
        Problem("it has no target");
        return nullptr;
    }
    std::shared_ptr<Tweener> tween = MakeForType(*object);
    if (!tween)
        return nullptr;
    tween->SetDelay(settings_.delay).SetLoops(settings_.loops, settings_.loopType).SetId(settings_.id);
    tween->SetRelative(settings_.isRelative).SetUpdate(settings_.isIndependentUpdate);
    // A custom ease needs its curve handed over, and that overload sets the ease to `Custom`
    // itself. Passing just the enum would leave the tween evaluating its default-constructed
    // curve.
    if (settings_.easeType == Ease::Custom) {
        tween->SetEase(settings_.easeCurve);
    } else {
        tween->SetEase(settings_.easeType);
    }
    // Must come last: `From` captures the values and writes the starting one straight away, so the
    // relative flag and the ease have to be in place. A fade with end value 0 on an alpha of 1
    // shows 0 at once, even during the delay, and then runs up to 1.
    if (settings_.isFrom)
        tween->From();
    return tween;
}

std::shared_ptr<Tweener> TweenAnimation::MakeForType(Engine::GameObject& object) {
    const TweenAnimationSettings& s = settings_;
    Engine::Transform* transform = object.GetTransform();
    // Null also when `useTargetAsV3` is on but no transform is set; the two move types then fall
    // back to `endValueV3`.
    const Engine::Transform* endAt = s.useTargetAsV3 ? s.endValueTransform.Get() : nullptr;
    switch (s.animationType) {
        case TweenAnimationType::None:
            return nullptr;
        case TweenAnimationType::Move:
            // The other transform's position is read here, once: the tween heads for where it was
            // at creation and does not follow it.
            return Tweens::Move(transform, endAt ? endAt->Position() : s.endValueV3, s.duration);
        case TweenAnimationType::LocalMove: {
            Engine::Vector3 end = s.endValueV3;
            // With an unrotated, unscaled parent at (10, 0, 0) and the other transform at (12, 0,
            // 0), the local end is (2, 0, 0). Without a parent, local and world space are the
            // same.
            if (endAt) {
                // Where the other transform is, in the moving transform's parent space.
                end = transform->Parent() ? transform->Parent()->InverseTransformPoint(endAt->Position())
                                          : endAt->Position();
            }
            return Tweens::LocalMove(transform, end, s.duration);
        }
        case TweenAnimationType::Rotate:
            return Tweens::Rotate(transform, s.endValueV3, s.duration);
        case TweenAnimationType::LocalRotate:
            return Tweens::LocalRotate(transform, s.endValueV3, s.duration);
        case TweenAnimationType::Scale:
            return Tweens::Scale(transform, s.endValueV3, s.duration);
        case TweenAnimationType::AnchorPos:
        case TweenAnimationType::UIWidthHeight: {
            Engine::RectTransform* rect = object.GetRectTransform();
            if (!rect) {
                Problem("its target has no rect transform");
                return nullptr;
            }
            auto tween = s.animationType == TweenAnimationType::AnchorPos
                             ? Tweens::To([rect] { return rect->AnchoredPosition(); },
                                          [rect](const Engine::Vector2& v) { rect->SetAnchoredPosition(v); },
                                          s.endValueV2, s.duration)
                             : Tweens::To([rect] { return rect->SizeDelta(); },
                                          [rect](const Engine::Vector2& v) { rect->SetSizeDelta(v); },
                                          s.endValueV2, s.duration);
            // The lambdas hold a bare pointer. This tie makes the tween drop itself once the rect
            // transform is destroyed; without it, a later frame would call through a dangling
            // pointer.
            tween->SetTarget(rect);
            return tween;
        }
        case TweenAnimationType::Color: {
            // A target that is itself a graphic is used directly, which matters when it is not the
            // one a lookup on its object would find. With `targetIsSelf_`, or a target of another
            // kind, the object is searched instead.
            auto* graphic = dynamic_cast<Widgets::Graphic*>(target_.Get());
            if (targetIsSelf_ || !graphic)
                graphic = object.GetComponent<Widgets::Graphic>();
            if (!graphic) {
                Problem("its target has no graphic");
                return nullptr;
            }
            auto tween = Tweens::To([graphic] { return graphic->GetColor(); },
                                    [graphic](const Engine::Color& c) { graphic->SetColor(c); },
                                    s.endValueColor, s.duration);
            tween->SetTarget(graphic);
            return tween;
        }
        case TweenAnimationType::Fade: {
            // A canvas group fades everything below it; without one, the graphic itself fades.
            auto* group = dynamic_cast<Widgets::CanvasGroup*>(target_.Get());
            auto* graphic = dynamic_cast<Widgets::Graphic*>(target_.Get());
            // A graphic named as the target fades itself, even if its object also has a canvas
            // group. The group is preferred just in this lookup, where `graphic` is left null once
            // a group is found.
            if (targetIsSelf_ || (!group && !graphic)) {
                group = object.GetComponent<Widgets::CanvasGroup>();
                graphic = group ? nullptr : object.GetComponent<Widgets::Graphic>();
            }
            if (group) {
                auto tween =
                    Tweens::To([group] { return group->GetAlpha(); },
                               [group](float a) { group->SetAlpha(a); }, s.endValueFloat, s.duration);
                tween->SetTarget(group);
                return tween;
            }
            if (graphic) {
                auto tween = Tweens::To([graphic] { return graphic->GetColor().a; },
                                        [graphic](float a) {
                                            // The colour is read again at every write, so red,
                                            // green and blue values set by other code while the
                                            // fade runs are kept.
                                            Engine::Color c = graphic->GetColor();
                                            c.a = a;
                                            graphic->SetColor(c);
                                        },
                                        s.endValueFloat, s.duration);
                tween->SetTarget(graphic);
                return tween;
            }
            Problem("its target has neither a canvas group nor a graphic");
            return nullptr;
        }
    }
    // Reached only when the stored value is none of the listed types, since every case above
    // returns.
    return nullptr;
}

void TweenAnimation::Deserialize(Engine::FieldReader& fields) {
    TweenComponent::Deserialize(fields);
    TweenAnimationSettings& s = settings_;
    fields.Read("delay", s.delay);
    fields.Read("duration", s.duration);
    Widgets::ReadEnumField(fields, "easeType", EaseNames, s.easeType);
    // Read whatever the ease type is; `MakeTween` uses it just for `Custom`.
    EaseCurve::Read(fields, "easeCurve", s.easeCurve);
    Widgets::ReadEnumField(fields, "loopType", LoopTypeNames, s.loopType);
    fields.Read("loops", s.loops);
    fields.Read("id", s.id);
    fields.Read("isRelative", s.isRelative);
    fields.Read("isFrom", s.isFrom);
    fields.Read("isIndependentUpdate", s.isIndependentUpdate);
    fields.Read("isActive", s.isActive);
    fields.Read("isValid", s.isValid);
    Widgets::ReadEnumField(fields, "animationType", TweenAnimationTypeNames, s.animationType);
    fields.Read("useTargetAsV3", s.useTargetAsV3);
    fields.Read("endValueFloat", s.endValueFloat);
    fields.Read("endValueV3", s.endValueV3);
    fields.Read("endValueV2", s.endValueV2);
    fields.Read("endValueColor", s.endValueColor);
    fields.Read("endValueString", s.endValueString);
    fields.Read("endValueRect", s.endValueRect);
    fields.Read("endValueTransform", s.endValueTransform);
    fields.Read("targetIsSelf", targetIsSelf_);
    fields.Read("target", target_);
}

}  // namespace Tween
