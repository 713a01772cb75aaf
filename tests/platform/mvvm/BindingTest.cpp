/*
 * Connects view-model properties, commands and requests to widgets through a BindingSet and checks
 * the traffic both ways. The Bind calls only record a link; Build applies the current values and
 * starts listening, and Dispose cuts the links while the view model and widgets may live on. Each
 * fixture test gets its own view model and starts from an empty application container, because
 * converters registered there are shared by the whole process. Some tests destroy widgets before
 * Build or before Dispose, since a set can outlive what it was bound to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/mvvm/BindingServiceBundle.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/ViewModelBase.h"
#include "platform/mvvm/views/BindingSet.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/EngineTest.h"

namespace Mvvm {
namespace {

using Engine::GameObject;

// Offers two kinds of bindable state: ObservableProperty members, which announce their own
// changes, and plain fields whose setters announce a change under a property name.
class SampleViewModel : public ViewModelBase {
public:
    ObservableProperty<std::string> title{"first"};
    ObservableProperty<bool> sound{true};
    ObservableProperty<float> progress{0.25f};
    // The lambdas capture this, so the commands are tied to the object they were built in. They
    // may use plays and picked, declared further down, because they run only after construction.
    SimpleCommand<> play{[this] { ++plays; }};
    SimpleCommand<int> pick{[this](const int& v) { picked.push_back(v); }};
    InteractionRequest<std::string> ask;
    int plays = 0;
    std::vector<int> picked;

    int Count() const { return count_; }
    // The name must match the one given to Property<int>(*vm, "Count", ...); with a different
    // spelling the bound text would not follow the change.
    void SetCount(int v) { Set(count_, v, "Count"); }
    bool Busy() const { return busy_; }
    void SetBusy(bool v) { Set(busy_, v, "Busy"); }

private:
    int count_ = 3;
    bool busy_ = false;
};

class BindingTest : public TestSupport::EngineTest {
protected:
    // The converter test expects its first lookup to fail, which holds only if nothing registered
    // earlier is left in the container.
    BindingTest() { ApplicationContext::GetApplicationContext().GetContainer().Clear(); }
    ~BindingTest() override { ApplicationContext::GetApplicationContext().GetContainer().Clear(); }

    template <class T>
    T* Widget(const std::string& name) {
        // The pointer is not owned by the test and ends with its game object, which some tests
        // destroy on purpose.
        return GameObject::Create(name, nullptr, GameObject::TransformKind::Rect)->AddComponent<T>();
    }

    std::shared_ptr<SampleViewModel> vm = std::make_shared<SampleViewModel>();
};

TEST_F(BindingTest, OneWayBindingsApplyOnBuildFollowChangesAndStopOnDispose) {
    auto* title = Widget<Widgets::Text>("Title");
    auto* count = Widget<Widgets::Text>("Count");
    BindingSet set(vm);
    set.BindText(*title, Property(vm->title));
    // The getter holds a raw pointer, which is fine here because the fixture keeps the view model
    // alive longer than the set. The converter sits between getter and widget: 3 becomes "3%".
    set.BindText(
        *count, Converted(Property<int>(*vm, "Count", [v = vm.get()] { return v->Count(); }),
                          Converter<int, std::string>{[](const int& n) { return std::to_string(n) + "%"; }}));
    // Still empty: binding alone writes nothing to the widget.
    EXPECT_EQ(title->GetText(), "");
    set.Build();
    EXPECT_EQ(title->GetText(), "first");
    EXPECT_EQ(count->GetText(), "3%");

    vm->title.SetValue("second");
    vm->SetCount(88);
    vm->SetBusy(true);  // another property: the count text is not touched
    EXPECT_EQ(title->GetText(), "second");
    EXPECT_EQ(count->GetText(), "88%");

    set.Dispose();
    vm->title.SetValue("third");
    EXPECT_EQ(title->GetText(), "second");
}

TEST_F(BindingTest, NamedConvertersComeFromTheDataBindingServices) {
    auto* spinner = GameObject::Create("Spinner");
    auto busy = Property<bool>(*vm, "Busy", [v = vm.get()] { return v->Busy(); });
    // The converter is looked up here, not in Build, so a missing one shows at once. The extra
    // parentheses keep the macro from splitting the template arguments at their comma.
    EXPECT_THROW((BindingSet::Converted<bool, bool>(busy, "Not")), NotFoundException);

    // Registers the named converters, so the lookup that failed above succeeds below.
    BindingServiceBundle(ApplicationContext::GetApplicationContext().GetContainer()).Start();
    // A converter is found only under its own types.
    EXPECT_THROW((BindingSet::Converted<int, bool>(PropertySource<int>{}, "Not")), NotFoundException);
    BindingSet set(vm);
    // Busy starts false and "Not" turns it into true, so the spinner is active; SetBusy(true) then
    // hides it.
    set.BindActive(*spinner, BindingSet::Converted<bool, bool>(busy, "Not"));
    set.Build();
    EXPECT_TRUE(spinner->ActiveSelf());
    vm->SetBusy(true);
    EXPECT_FALSE(spinner->ActiveSelf());
}

TEST_F(BindingTest, TwoWayBindingsWriteWidgetChangesBack) {
    auto* toggle = Widget<Widgets::Toggle>("Sound");
    auto* slider = Widget<Widgets::Slider>("Progress");
    std::vector<bool> toggleEvents;
    // Added before Build so that the events caused by the initial values are counted too.
    toggle->onValueChanged.AddListener([&](bool on) { toggleEvents.push_back(on); });
    BindingSet set(vm);
    set.BindToggle(*toggle, Property(vm->sound));
    set.BindSlider(*slider, Property(vm->progress));
    set.Build();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

    toggle->SetIsOn(false);
    slider->SetValue(0.5f);
    EXPECT_FALSE(vm->sound.Value());
    EXPECT_FLOAT_EQ(vm->progress.Value(), 0.5f);

    // The view model's changes reach the widget and its other listeners, once.
    vm->sound.SetValue(true);
    vm->progress.SetValue(0.75f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
    // The first true is Build switching the toggle on, the false is SetIsOn, and the last true is
    // the view model's change. A change echoed back and forth would add entries.
    EXPECT_EQ(toggleEvents, (std::vector<bool>{true, false, true}));

    set.Dispose();
    toggle->SetIsOn(false);
    EXPECT_TRUE(vm->sound.Value());
}

TEST_F(BindingTest, WidgetsDestroyedBeforeTheBuildAreLeftOut) {
    auto* toggle = Widget<Widgets::Toggle>("Sound");
    auto* slider = Widget<Widgets::Slider>("Progress");
    auto* text = Widget<Widgets::Text>("Title");
    BindingSet set(vm);
    set.BindToggle(*toggle, Property(vm->sound));
    set.BindSlider(*slider, Property(vm->progress));
    set.BindText(*text, Property(vm->title));
    // The set has already recorded these two widgets. Build has to skip them and still fill the
    // text, and later changes to their properties must not touch the dead widgets.
    Engine::Object::DestroyImmediate(toggle->GetGameObject());
    Engine::Object::DestroyImmediate(slider->GetGameObject());
    set.Build();
    EXPECT_EQ(text->GetText(), "first");
    vm->sound.SetValue(false);
    vm->progress.SetValue(0.5f);
    set.Dispose();
}

TEST_F(BindingTest, ButtonRunsItsCommandAndIsInteractableOnlyWhileTheCommandIsEnabled) {
    auto* play = Widget<Widgets::Button>("Play");
    auto* pick = Widget<Widgets::Button>("Pick");
    BindingSet set(vm);
    set.BindButton(*play, vm->play);
    // The 7 is fixed when binding and handed to the command on a press.
    set.BindButton(*pick, vm->pick, 7);
    // Disabled before Build, so Build has to take over the command's present state rather than
    // assume it is enabled.
    vm->play.SetEnabled(false);
    set.Build();
    EXPECT_FALSE(play->IsInteractableSelf());
    // Raises the event directly instead of pressing, which shows that the command itself refuses
    // to run, whatever the button allows.
    play->onClick.Invoke();
    EXPECT_EQ(vm->plays, 0);

    vm->play.SetEnabled(true);
    EXPECT_TRUE(play->IsInteractableSelf());
    play->Press();
    pick->Press();
    EXPECT_EQ(vm->plays, 1);
    EXPECT_EQ(vm->picked, std::vector<int>{7});

    // A destroyed widget is left alone; disposing removes the listener from the living one.
    Engine::Object::DestroyImmediate(pick->GetGameObject());
    set.Dispose();
    play->Press();
    EXPECT_EQ(vm->plays, 1);
    EXPECT_EQ(play->onClick.ListenerCount(), 0u);
}

// Counts the calls to the OnDispose hook and inherits the base constructors so that a messenger
// can be passed in.
class DisposingViewModel : public ViewModelBase {
public:
    using ViewModelBase::ViewModelBase;
    int disposals = 0;

protected:
    void OnDispose() override { ++disposals; }
};

TEST(ViewModelBaseTest, DisposeReleasesTheMessengerOnce) {
    // Declared before the view model and so destroyed after it; the view model refers to it by
    // pointer.
    Messenger messenger;
    DisposingViewModel vm(&messenger);
    EXPECT_EQ(vm.GetMessenger(), &messenger);
    vm.Dispose();
    vm.Dispose();
    EXPECT_EQ(vm.disposals, 1);
    EXPECT_TRUE(vm.IsDisposed());
    EXPECT_EQ(vm.GetMessenger(), nullptr);
}

TEST_F(BindingTest, RequestReachesItsHandlerInsideTheRaise) {
    std::vector<std::string> order;
    BindingSet set(vm);
    set.BindRequest<std::string>(vm->ask, [&](const InteractionEventArgs<std::string>& args) {
        order.push_back("handler:" + *args.context);
        // The callback is empty when the raiser gave none, and calling an empty std::function
        // throws.
        if (args.callback)
            args.callback();
    });
    set.Build();
    vm->ask.Raise(std::make_shared<std::string>("quit?"),
                  [&](const std::shared_ptr<std::string>&) { order.push_back("callback"); });
    // Marks the return from Raise: with the handler and callback logged before it, neither was put
    // off to a later frame.
    order.push_back("after");
    EXPECT_EQ(order, (std::vector<std::string>{"handler:quit?", "callback", "after"}));
}

}  // namespace
}  // namespace Mvvm
