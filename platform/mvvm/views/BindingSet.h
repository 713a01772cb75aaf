#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/ConverterRegistry.h"
#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/PropertySource.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/Subscription.h"

namespace Engine {
class Sprite;
}  // namespace Engine
namespace Widgets {
class Button;
class Image;
class Selectable;
class Slider;
class Text;
class Toggle;
template <class... Args>
class UIEvent;
}  // namespace Widgets

namespace Mvvm {

/// The bindings of one view to its view model, made once, built once and disposed with the view.
/// `Build` gives every widget its value from the view model and starts listening; bindings added after the
/// build are built at once. One-way bindings follow the view model; two-way bindings (toggle, slider) also
/// write the widget's changes back. A button bound to a command runs it on click and is interactable only
/// while the command is enabled. A widget that is destroyed simply stops being updated. The set keeps
/// `source` (normally the view model) alive while it lives. Main thread only.
class BindingSet {
public:
    explicit BindingSet(std::shared_ptr<const void> source = nullptr);
    ~BindingSet();
    BindingSet(const BindingSet&) = delete;
    BindingSet& operator=(const BindingSet&) = delete;

    /// One way, into any target.
    template <class T>
    BindingSet& Bind(PropertySource<T> source, std::function<void(const T&)> target) {
        return Add([source = std::move(source), target = std::move(target)](Binding& b) {
            target(source.get());
            if (source.subscribe)
                b.subscriptions.push_back(source.subscribe([source, target] { target(source.get()); }));
        });
    }

    BindingSet& BindText(Widgets::Text& text, PropertySource<std::string> source);
    /// The image's sprite.
    BindingSet& BindImage(Widgets::Image& image,
                          PropertySource<std::shared_ptr<const Engine::Sprite>> sprite);
    /// The object's active state.
    BindingSet& BindActive(Engine::GameObject& object, PropertySource<bool> source);
    BindingSet& BindInteractable(Widgets::Selectable& selectable, PropertySource<bool> source);
    /// Two way when the source can be written.
    BindingSet& BindToggle(Widgets::Toggle& toggle, PropertySource<bool> source);
    /// Two way when the source can be written.
    BindingSet& BindSlider(Widgets::Slider& slider, PropertySource<float> source);

    BindingSet& BindButton(Widgets::Button& button, SimpleCommand<>& command);
    template <class P>
    BindingSet& BindButton(Widgets::Button& button, SimpleCommand<P>& command, P parameter) {
        SimpleCommand<P>* c = &command;
        return BindButtonTo(button, command,
                            [c, parameter = std::move(parameter)] { c->Execute(parameter); });
    }

    /// The handler runs, synchronously, whenever the view model raises the request.
    template <class T>
    BindingSet& BindRequest(InteractionRequest<T>& request, typename InteractionRequest<T>::Handler handler) {
        InteractionRequest<T>* r = &request;
        return Add([r, handler = std::move(handler)](Binding& b) {
            b.subscriptions.push_back(r->Subscribe(handler));
        });
    }

    /// A source seen through a converter registered with the data-binding services (NotFoundException when
    /// the services are not started or there is no such converter).
    template <class TFrom, class TTo>
    static PropertySource<TTo> Converted(PropertySource<TFrom> source, std::string_view converterName) {
        auto registry = ApplicationContext::GetApplicationContext().GetService<ConverterRegistry>();
        if (!registry)
            throw NotFoundException("The data-binding services are not started");
        return Mvvm::Converted(std::move(source), registry->Find<TFrom, TTo>(converterName));
    }

    void Build();
    bool IsBuilt() const { return built_; }
    /// Stops every binding; later calls and later bindings do nothing.
    void Dispose();

private:
    struct Binding {
        std::function<void(Binding&)> build;
        std::vector<Subscription> subscriptions;
        std::vector<std::function<void()>> cleanups;
    };

    BindingSet& Add(std::function<void(Binding&)> build);
    /// One way into a widget's setter.
    template <class W, class T>
    BindingSet& BindSetter(W& widget, void (W::*apply)(T), PropertySource<T> source);
    /// Into a widget's setter, and back from its change event when the source can be written.
    template <class W, class T>
    BindingSet& BindTwoWay(W& widget, Widgets::UIEvent<T> W::*changed, void (W::*apply)(T),
                           PropertySource<T> source);
    BindingSet& BindButtonTo(Widgets::Button& button, CommandBase& command, std::function<void()> execute);

    std::shared_ptr<const void> source_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    bool built_ = false;
    bool disposed_ = false;
};

}  // namespace Mvvm
