/*
 * Connects widgets to view-model sources and commands through deferred build functions. The bind
 * calls end in Add, which stores a function; running it pushes the current value into the widget
 * and fills the binding's subscriptions and cleanups, the two lists that Dispose later works
 * through. Widgets are held as Engine::Ref and looked up again on use, whereas commands are held
 * as plain pointers and have to stay valid until the set is disposed.
 */
#include "platform/mvvm/views/BindingSet.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace Mvvm {
BindingSet::BindingSet(std::shared_ptr<const void> source) : source_(std::move(source)) {}

BindingSet::~BindingSet() {
    Dispose();
}

BindingSet& BindingSet::Add(std::function<void(Binding&)> build) {
    if (disposed_)
        return *this;
    auto binding = std::make_unique<Binding>();
    binding->build = std::move(build);
    // Build runs its loop only once, so a binding added afterwards has to be built here.
    if (built_)
        binding->build(*binding);
    bindings_.push_back(std::move(binding));
    return *this;
}

void BindingSet::Build() {
    if (built_ || disposed_)
        return;
    built_ = true;
    for (auto& binding : bindings_)
        binding->build(*binding);
}

void BindingSet::Dispose() {
    if (disposed_)
        return;
    // Set before the loop, so that a cleanup which calls Dispose again returns at once, and one
    // which calls Add cannot grow the vector being walked.
    disposed_ = true;
    for (auto& binding : bindings_) {
        for (auto& subscription : binding->subscriptions)
            subscription.Dispose();
        for (auto& cleanup : binding->cleanups)
            cleanup();
    }
    bindings_.clear();
    // Released last, after the subscriptions have ended and the closures that may point into the
    // source are destroyed.
    source_.reset();
}

template <class W, class T>
BindingSet& BindingSet::BindSetter(W& widget, void (W::*apply)(T), PropertySource<T> source) {
    Engine::Ref<W> ref(&widget);
    return Bind<T>(std::move(source), [ref, apply](const T& value) {
        if (W* w = ref.Get())
            (w->*apply)(value);
    });
}

template <class W, class T>
BindingSet& BindingSet::BindTwoWay(W& widget, Widgets::UIEvent<T> W::*changed, void (W::*apply)(T),
                                   PropertySource<T> source) {
    Engine::Ref<W> ref(&widget);
    return Add([ref, changed, apply, source = std::move(source)](Binding& b) {
        if (!ref)
            return;
        // Set while the source's value is pushed, so that the widget's echo is not written back.
        auto updating = std::make_shared<bool>(false);
        // Serves both as the first update and as the change handler; it reads the source anew each
        // time, so the notification need not carry a value.
        auto push = [ref, apply, source, updating] {
            W* w = ref.Get();
            if (!w)
                return;
            *updating = true;
            (w->*apply)(source.get());
            *updating = false;
        };
        push();
        if (source.subscribe)
            b.subscriptions.push_back(source.subscribe(push));
        // A source without a setter leaves the binding one way, and no listener is added.
        if (!source.set)
            return;
        // If the source changes to 0.5, push raises the flag around the setter, and a change event
        // fired by that setter is ignored here. A user's move to 0.7 arrives with the flag down
        // and goes to source.set.
        int id = (ref.Get()->*changed).AddListener([source, updating](T value) {
            if (!*updating)
                source.set(value);
        });
        // The listener is known by its id rather than by a Subscription, so its removal is queued
        // as a cleanup for Dispose.
        b.cleanups.push_back([ref, changed, id] {
            if (W* w = ref.Get())
                (w->*changed).RemoveListener(id);
        });
    });
}

BindingSet& BindingSet::BindText(Widgets::Text& text, PropertySource<std::string> source) {
    return BindSetter(text, &Widgets::Text::SetText, std::move(source));
}

BindingSet& BindingSet::BindImage(Widgets::Image& image,
                                  PropertySource<std::shared_ptr<const Engine::Sprite>> sprite) {
    return BindSetter(image, &Widgets::Image::SetSprite, std::move(sprite));
}

BindingSet& BindingSet::BindActive(Engine::GameObject& object, PropertySource<bool> source) {
    Engine::Ref<Engine::GameObject> ref(&object);
    return Bind<bool>(std::move(source), [ref](const bool& value) {
        // Compares with the object's own active flag, so a repeated value does not call SetActive
        // again.
        if (ref && ref->ActiveSelf() != value)
            ref->SetActive(value);
    });
}

BindingSet& BindingSet::BindInteractable(Widgets::Selectable& selectable, PropertySource<bool> source) {
    return BindSetter(selectable, &Widgets::Selectable::SetInteractable, std::move(source));
}

BindingSet& BindingSet::BindToggle(Widgets::Toggle& toggle, PropertySource<bool> source) {
    return BindTwoWay(toggle, &Widgets::Toggle::onValueChanged, &Widgets::Toggle::SetIsOn, std::move(source));
}

BindingSet& BindingSet::BindSlider(Widgets::Slider& slider, PropertySource<float> source) {
    return BindTwoWay(slider, &Widgets::Slider::onValueChanged, &Widgets::Slider::SetValue,
                      std::move(source));
}

BindingSet& BindingSet::BindButton(Widgets::Button& button, SimpleCommand<>& command) {
    SimpleCommand<>* c = &command;
    return BindButtonTo(button, command, [c] { c->Execute(); });
}

BindingSet& BindingSet::BindButtonTo(Widgets::Button& button, CommandBase& command,
                                     std::function<void()> execute) {
    Engine::Ref<Widgets::Button> ref(&button);
    CommandBase* c = &command;
    return Add([ref, c, execute = std::move(execute)](Binding& b) {
        // The button may have been destroyed between the bind call and Build; the binding then
        // stays empty.
        Widgets::Button* w = ref.Get();
        if (!w)
            return;
        // Applies the command's present state at once; the subscription below reads IsEnabled
        // again on each notification.
        w->SetInteractable(c->IsEnabled());
        b.subscriptions.push_back(c->SubscribeCanExecuteChanged([ref, c] {
            if (ref)
                ref->SetInteractable(c->IsEnabled());
        }));
        int id = w->onClick.AddListener(execute);
        b.cleanups.push_back([ref, id] {
            if (ref)
                ref->onClick.RemoveListener(id);
        });
    });
}

}  // namespace Mvvm
