/*
 * Exercises commands, which run their action only while enabled, and interaction requests, which
 * hand a payload and an optional callback to a subscribed handler. Raise runs the handler before
 * it returns; the callback runs only when the handler, or code it passed the callback to, calls
 * it. A subscription lasts as long as the object Subscribe returns, so the tests keep that object
 * in a local variable. The last test joins both parts into a command that stays disabled while its
 * dialog is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/mvvm/InteractionRequest.h"
#include "platform/mvvm/Notification.h"
#include "platform/mvvm/SimpleCommand.h"
#include "platform/mvvm/views/VisibilityNotification.h"

namespace Mvvm {
namespace {

TEST(SimpleCommandTest, StartsEnabledAndDoesNothingWhileDisabled) {
    int runs = 0;
    SimpleCommand<> command([&] { ++runs; });
    EXPECT_TRUE(command.IsEnabled());
    command.Execute();
    command.SetEnabled(false);
    command.Execute();
    // The call made while disabled is dropped, not queued: enabling again runs nothing by itself,
    // so the total is 2 and not 3.
    command.SetEnabled(true);
    command.Execute();
    EXPECT_EQ(runs, 2);
}

TEST(SimpleCommandTest, ParameterReachesTheActionOnlyWhileEnabled) {
    std::vector<int> seen;
    SimpleCommand<int> command([&](const int& value) { seen.push_back(value); });
    command.Execute(4);
    command.SetEnabled(false);
    command.Execute(5);
    EXPECT_EQ(seen, std::vector<int>{4});
}

TEST(SimpleCommandTest, CanExecuteChangedFollowsTheEnabledSwitch) {
    SimpleCommand<> command([] {});
    std::vector<bool> states;
    // The listener reads the switch itself, so the recorded values also prove that the new state
    // is in place before the notice goes out. The subscription must be kept, or listening would
    // end at once.
    auto sub = command.SubscribeCanExecuteChanged([&] { states.push_back(command.IsEnabled()); });
    command.SetEnabled(true);  // unchanged: nothing
    command.SetEnabled(false);
    command.SetEnabled(false);
    command.SetEnabled(true);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

// A payload with room for the answer: the view writes result and the raiser's callback reads it
// from the same object.
class Question : public Notification {
public:
    Question() : Notification("", "Really?") {}
    int result = 0;
};

TEST(InteractionRequestTest, HandlerRunsInsideRaiseAndTheCallbackWhenTheViewAnswers) {
    InteractionRequest<Question> request;
    std::vector<std::string> order;
    std::function<void()> pendingAnswer;
    std::shared_ptr<Question> shown;
    auto binding = request.Subscribe([&](const InteractionEventArgs<Question>& args) {
        order.push_back("handler: " + args.context->Message());
        // Shares ownership of the payload, so it is still there when the answer comes after Raise
        // has returned.
        shown = args.context;
        pendingAnswer = args.callback;  // answered later, like a dialog button
    });

    order.push_back("before raise");
    request.Raise(std::make_shared<Question>(), [&](const std::shared_ptr<Question>& q) {
        order.push_back("callback: " + std::to_string(q->result));
    });
    order.push_back("after raise");

    // ASSERT, because calling an empty std::function would throw.
    ASSERT_TRUE(pendingAnswer);
    shown->result = -1;  // the view writes the answer into the payload first
    pendingAnswer();
    EXPECT_EQ(order,
              (std::vector<std::string>{"before raise", "handler: Really?", "after raise", "callback: -1"}));
}

TEST(InteractionRequestTest, WithoutABoundHandlerTheCallbackNeverRuns) {
    InteractionRequest<Question> request;
    InteractionRequest<> plain;
    int callbacks = 0;
    request.Raise(std::make_shared<Question>(), [&](const std::shared_ptr<Question>&) { ++callbacks; });
    plain.Raise([&] { ++callbacks; });
    {
        // Had the earlier raise been kept for late subscribers, this handler would run its
        // callback and the count would be 1.
        auto binding = plain.Subscribe([](const InteractionEventArgs<>& args) { args.callback(); });
    }
    plain.Raise([&] { ++callbacks; });  // binding disposed
    EXPECT_EQ(callbacks, 0);
}

TEST(InteractionRequestTest, RaiseWithoutCallbackGivesTheHandlerAnEmptyOne) {
    InteractionRequest<VisibilityNotification> typed;
    InteractionRequest<> plain;
    std::vector<std::string> seen;
    auto a = typed.Subscribe([&](const InteractionEventArgs<VisibilityNotification>& args) {
        // Raise(nullptr) delivers an empty context, so it is tested before Visible() is called and
        // counts as hidden here.
        seen.push_back(std::string(args.context && args.context->Visible() ? "visible" : "hidden") +
                       (args.callback ? " +cb" : " no cb"));
    });
    auto b = plain.Subscribe([&](const InteractionEventArgs<>& args) {
        seen.push_back(args.callback ? "plain +cb" : "plain no cb");
        if (args.callback)
            args.callback();
    });
    typed.Raise(std::make_shared<VisibilityNotification>(true));
    typed.Raise(nullptr);
    plain.Raise();
    plain.Raise([&] { seen.push_back("plain done"); });
    // Four raises give five entries: only the last one brings a callback, which adds "plain done"
    // after its handler's own entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"visible no cb", "hidden no cb", "plain no cb", "plain +cb",
                                              "plain done"}));
}

// The view-model pattern the screens use: a command disables itself, opens a dialog through a request, and
// the dialog's callback enables it again. With a view that answers at once, all of it happens in Execute.
TEST(InteractionRequestTest, CommandOpeningADialogIsDisabledUntilTheAnswer) {
    InteractionRequest<Question> request;
    // Declared before it is assigned because the action has to reach its own command. The lambda
    // captures this variable by reference, so the command does not own itself through the
    // shared_ptr.
    std::shared_ptr<SimpleCommand<>> command;
    std::vector<bool> enabledWhileShown;
    command = std::make_shared<SimpleCommand<>>([&] {
        // Must come before Raise: a view that answers inside the handler would otherwise enable
        // the command first, and this line would then leave it disabled for good.
        command->SetEnabled(false);
        request.Raise(std::make_shared<Question>(),
                      [&](const std::shared_ptr<Question>&) { command->SetEnabled(true); });
    });
    std::function<void()> answer;
    auto binding = request.Subscribe([&](const InteractionEventArgs<Question>& args) {
        // Records false because the action has already disabled the command; the single entry at
        // the end also shows that no second dialog was opened.
        enabledWhileShown.push_back(command->IsEnabled());
        answer = args.callback;
    });

    command->Execute();
    EXPECT_FALSE(command->IsEnabled());
    command->Execute();  // disabled: no second dialog
    answer();
    EXPECT_TRUE(command->IsEnabled());
    EXPECT_EQ(enabledWhileShown, std::vector<bool>{false});
}

}  // namespace
}  // namespace Mvvm
