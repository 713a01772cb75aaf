/*
 * Collects bindings as deferred build steps and runs them at Build, or at once when they are added
 * later. Each step records its own subscriptions and cleanups, which Dispose releases before it
 * lets go of the shared source. The widget binders hold engine refs and test them before use, so a
 * binding whose widget is gone does nothing. Toggles and sliders share one two-way helper, while
 * buttons follow a command's enabled state.
 */
#include "platform/mvvm/BindingSet.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace Mvvm {
namespace {

/// Writes a widget's change back to a two-way source, unless the change came from the source itself.
template <class T, class W>
void BindTwoWay(W& widget, Widgets::UIEvent<T>& changed, PropertySource<T> source,
                std::function<void(W&, const T&)> apply, std::vector<Subscription>& subscriptions,
                std::vector<std::function<void()>>& cleanups) {
    Engine::Ref<W> ref(&widget);
    // Shared between the lambdas, which outlive this call; true only while a source value is being
    // written into the widget.
    auto updating = std::make_shared<bool>(false);
    auto push = [ref, source, apply, updating] {
        W* w = ref.Get();
        if (!w)
            return;
        *updating = true;
        // If the widget raises its change event inside this call, the listener below sees the flag
        // and does not write the value back to the source.
        apply(*w, source.get());
        *updating = false;
    };
    // Runs before the listener is added, so showing the initial value can't reach the source's
    // setter.
    push();
    if (source.subscribe)
        subscriptions.push_back(source.subscribe(push));
    // Without a setter the binding stays one-way and needs neither listener nor cleanup.
    if (!source.set)
        return;
    int id = changed.AddListener([source, updating](T value) {
        if (!*updating)
            source.set(value);
    });
    // The event is part of the widget in both callers, so the raw pointer may be used only while
    // the ref still holds.
    Widgets::UIEvent<T>* event = &changed;
    cleanups.push_back([ref, event, id] {
        if (ref)
            event->RemoveListener(id);
    });
}

}  // namespace

BindingSet::BindingSet(std::shared_ptr<const void> source) : source_(std::move(source)) {}

BindingSet::~BindingSet() {
    Dispose();
}

BindingSet& BindingSet::Add(std::function<void(Binding&)> build) {
    if (disposed_)
        return *this;
    auto binding = std::make_unique<Binding>();
    binding->build = std::move(build);
    // Build has already walked the list, so a late binding must be built here or it would never
    // run.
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
    // Set before any cleanup runs, so a nested Dispose returns at once and a nested Add is
    // ignored.
    disposed_ = true;
    // Subscriptions go before cleanups, so the source has stopped pushing values by the time the
    // widget listeners are removed.
    for (auto& binding : bindings_) {
        for (auto& subscription : binding->subscriptions)
            subscription.Dispose();
        for (auto& cleanup : binding->cleanups)
            cleanup();
    }
    bindings_.clear();
    // Released last, because bindings may hold raw pointers, such as a button's command, into what
    // the source keeps alive.
    source_.reset();
}

BindingSet& BindingSet::BindText(Widgets::Text& text, PropertySource<std::string> source) {
    Engine::Ref<Widgets::Text> ref(&text);
    return Bind<std::string>(std::move(source), [ref](const std::string& value) {
        if (ref)
            ref->SetText(value);
    });
}

BindingSet& BindingSet::BindImage(Widgets::Image& image, PropertySource<std::string> spriteName) {
    Engine::Ref<Widgets::Image> ref(&image);
    return Bind<std::string>(std::move(spriteName), [ref](const std::string& value) {
        if (ref)
            ref->SetSpriteName(value);
    });
}

BindingSet& BindingSet::BindActive(Engine::GameObject& object, PropertySource<bool> source) {
    Engine::Ref<Engine::GameObject> ref(&object);
    return Bind<bool>(std::move(source), [ref](const bool& value) {
        // Compares with the object's own flag first, so an unchanged value causes no SetActive
        // call.
        if (ref && ref->ActiveSelf() != value)
            ref->SetActive(value);
    });
}

BindingSet& BindingSet::BindInteractable(Widgets::Selectable& selectable, PropertySource<bool> source) {
    Engine::Ref<Widgets::Selectable> ref(&selectable);
    return Bind<bool>(std::move(source), [ref](const bool& value) {
        if (ref)
            ref->SetInteractable(value);
    });
}

BindingSet& BindingSet::BindToggle(Widgets::Toggle& toggle, PropertySource<bool> source) {
    Engine::Ref<Widgets::Toggle> ref(&toggle);
    return Add([ref, source = std::move(source)](Binding& b) {
        // Looked up when the step is built, which can be long after this call; with the widget
        // gone, the binding stays empty.
        Widgets::Toggle* t = ref.Get();
        if (!t)
            return;
        BindTwoWay<bool, Widgets::Toggle>(
            *t, t->onValueChanged, source, [](Widgets::Toggle& w, const bool& v) { w.SetIsOn(v); },
            b.subscriptions, b.cleanups);
    });
}

BindingSet& BindingSet::BindSlider(Widgets::Slider& slider, PropertySource<float> source) {
    Engine::Ref<Widgets::Slider> ref(&slider);
    return Add([ref, source = std::move(source)](Binding& b) {
        Widgets::Slider* s = ref.Get();
        if (!s)
            return;
        BindTwoWay<float, Widgets::Slider>(
            *s, s->onValueChanged, source, [](Widgets::Slider& w, const float& v) { w.SetValue(v); },
            b.subscriptions, b.cleanups);
    });
}

BindingSet& BindingSet::BindButton(Widgets::Button& button, SimpleCommand<>& command) {
    // Kept as a raw pointer, so the command must stay alive for as long as the button can be
    // clicked through this binding.
    SimpleCommand<>* c = &command;
    return BindButtonTo(button, command, [c] { c->Execute(); });
}

BindingSet& BindingSet::BindButtonTo(Widgets::Button& button, CommandBase& command,
                                     std::function<void()> execute) {
    Engine::Ref<Widgets::Button> ref(&button);
    CommandBase* c = &command;
    return Add([ref, c, execute = std::move(execute)](Binding& b) {
        Widgets::Button* w = ref.Get();
        if (!w)
            return;
        // The subscription below reports only later changes of the switch, so the current state
        // has to be applied here.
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
