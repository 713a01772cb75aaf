/*
 * Tests the select dialog from template to answer: JSON templates are built with chosen elements,
 * loaded as windows, given a view model and then asked questions. A question ends with one result
 * code, -1 for confirm, -2 for cancel and -3 for neutral, and hiding an unanswered dialog counts
 * as cancel. One view model is reused for successive questions, so flags and texts left by the
 * last one matter. The later tests reach the same window through notifications passed to
 * ShowRequest and through the SelectDialog convenience class, which loads its own window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ui/LoadingViewModel.h"
#include "game/ui/SelectDialog.h"
#include "game/ui/SelectDialogNotification.h"
#include "game/ui/SelectDialogViewModel.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/mvvm/NotFoundException.h"
#include "platform/mvvm/views/WindowContainer.h"
#include "tests/game/GuiTest.h"

namespace {

using Content::Common::SelectDialog;
using Content::Common::SelectDialogNotification;
using Content::Common::SelectDialogViewModel;
using Content::Common::SelectDialogWindow;

/// A button with a label whose designed text is bound to a term.
std::string ButtonJson(const std::string& name, const std::string& label, const std::string& term = "") {
    // The fragment begins with its own comma because it is appended after the Text component in
    // the same array. Without a term it is empty and the array holds the Text alone.
    std::string localize = term.empty() ? "" : R"(, {"type": "Localize", "term": ")" + term + R"("})";
    // The arguments go into the JSON unescaped, so names, labels and terms must not contain quotes
    // or backslashes.
    return R"({"name": ")" + name + R"(", "rectTransform": {"sizeDelta": [200, 80]},
               "components": [{"type": "Image"}, {"type": "Button"}],
               "children": [{"name": "Label", "rectTransform": {},
                             "components": [{"type": "Text", "text": ")" +
           label + R"("})" + localize + R"(]}]})";
}

/// A dialog template with the elements asked for (by name) and nothing else.
std::string DialogJson(const std::vector<std::string>& elements) {
    std::string refs;
    std::string children;
    // One name serves as the window's field, the reference path and the child object. Each
    // reference starts with a comma because it follows the "type" entry, while children get a
    // comma only between them. For "Title" the reference part is , "Title": {"ref": "Title"}.
    auto add = [&](const std::string& name, const std::string& json) {
        refs += R"(, ")" + name + R"(": {"ref": ")" + name + R"("})";
        children += (children.empty() ? "" : ",") + json;
    };
    // A name that none of the earlier branches matches becomes a plain button, so a misspelt
    // element yields an extra button and not an error.
    for (const auto& e : elements) {
        if (e == "Title" || e == "Message")
            add(e, R"({"name": ")" + e +
                       R"(", "rectTransform": {}, "components": [{"type": "Text", "text": "designed"}]})");
        else if (e == "Image")
            add(e, R"({"name": "Image", "rectTransform": {}, "components": [{"type": "Image"}]})");
        else if (e == "Content")
            add(e, R"({"name": "Content", "rectTransform": {}})");
        else if (e == "ConfirmButton")
            add(e, ButtonJson(e, "OK", "Btn.OK"));
        else
            add(e, ButtonJson(e, e + " label"));
    }
    // The root starts inactive; the dialog appears only once Show is called.
    return R"({"name": "Dialog", "active": false, "rectTransform": {},
               "components": [{"type": "SelectDialogWindow")" +
           refs + R"(}], "children": [)" + children + "]}";
}

class SelectDialogWindowTest : public GameTests::GuiTest {
protected:
    // Loads a fresh dialog into the main container. The data context has to be set before Create,
    // which reads it and throws if its type is wrong. Returns null after a failed load, so callers
    // assert on the result.
    SelectDialogWindow* MakeDialog(const std::vector<std::string>& elements,
                                   const std::string& path = "Prefabs/Test/Dialog") {
        WriteTemplate(path, DialogJson(elements));
        auto* window = Locator().LoadWindow<SelectDialogWindow>(gui->MainWindowContainer(), path);
        // A gtest ASSERT returns without a value and cannot be used in a function that returns a
        // pointer, hence the expectation followed by a plain check.
        EXPECT_TRUE(window);
        if (!window)
            return nullptr;
        window->SetDataContext(std::make_shared<SelectDialogViewModel>());
        window->Create();
        return window;
    }

    /// Poses a question as the window manager's openers do, recording every result.
    void Ask(SelectDialogWindow& window, const std::string& message, const std::string& confirm,
             const std::string& neutral, const std::string& cancel, bool outside) {
        // The window's existing model is changed in place and not replaced, so anything not set
        // here, such as the title, sprite and closing flags, carries over from the question
        // before.
        auto model = window.ViewModel();
        model->SetMessage(message);
        model->SetConfirmButtonText(confirm);
        model->SetNeutralButtonText(neutral);
        model->SetCancelButtonText(cancel);
        model->SetCanceledOnTouchOutside(outside);
        // The model is still marked closed if an earlier question was answered, so the flag is
        // reset before the dialog is shown again.
        model->SetClosed(false);
        // Results pile up across questions until a test clears them. The new callback simply
        // replaces the old one, and a question still pending is not answered by this.
        model->SetClick([this](int result) { results.push_back(result); });
        // Setting the same model again is what makes the window take over the changed texts and
        // flags.
        window.SetViewModel(model);
        window.Show(true);
    }

    static std::string Label(const Engine::Ref<Widgets::Button>& button) {
        return button->GetComponentInChildren<Widgets::Text>(true)->GetText();
    }

    // Result codes in the order they were reported, so a duplicate report shows up as an extra
    // entry.
    std::vector<int> results;
};

const std::vector<std::string> AllElements = {"Title",        "Message",       "Image",
                                              "Content",      "ConfirmButton", "NeutralButton",
                                              "CancelButton", "OutsideButton"};

TEST_F(SelectDialogWindowTest, ApplyingAViewModelShowsItsTextsAndWiresTheButtons) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetWindowType(), Mvvm::WindowType::DIALOG);
    Ask(*dialog, "Quit?", "Yes", "Later", "No", true);
    EXPECT_TRUE(dialog->Message->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog->Message->GetText(), "Quit?");
    EXPECT_FALSE(dialog->Title->GetGameObject()->ActiveSelf());  // empty title: hidden
    EXPECT_FALSE(dialog->Image->GetGameObject()->ActiveSelf());  // no sprite: hidden
    EXPECT_EQ(Label(dialog->ConfirmButton), "Yes");
    EXPECT_EQ(Label(dialog->NeutralButton), "Later");
    EXPECT_EQ(Label(dialog->CancelButton), "No");
    EXPECT_TRUE(dialog->CanceledOnTouchOutside());

    // A pointer to member lets one loop press each of the four buttons and compare the code it
    // reports. Cancel and the outside area share -2.
    struct Press {
        Engine::Ref<Widgets::Button> SelectDialogWindow::*button;
        int result;
    };
    for (auto [button, result] :
         {Press{&SelectDialogWindow::ConfirmButton, -1}, Press{&SelectDialogWindow::NeutralButton, -3},
          Press{&SelectDialogWindow::CancelButton, -2}, Press{&SelectDialogWindow::OutsideButton, -2}}) {
        results.clear();
        // Each press closes the dialog, so every round needs a new question.
        Ask(*dialog, "Quit?", "Yes", "Later", "No", true);
        (dialog->*button)->Press();
        EXPECT_EQ(results, std::vector<int>{result});
        EXPECT_TRUE(dialog->ViewModel()->Closed());
        // The model is closed by the press itself, while the window is given some ticks to finish
        // hiding.
        Tick(20);
        EXPECT_FALSE(dialog->Visibility()) << result;
    }
}

TEST_F(SelectDialogWindowTest, EmptyTextsKeepTheDesignedOrEarlierLabelsAndTheButtonsStillReport) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    Ask(*dialog, "", "", "", "", false);
    // An empty message hides its element, but an empty button text does not hide the button; it
    // only leaves the label as it was.
    EXPECT_FALSE(dialog->Message->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Label(dialog->ConfirmButton), "OK");  // the designed term's text
    EXPECT_EQ(Label(dialog->NeutralButton), "NeutralButton label");
    EXPECT_TRUE(dialog->NeutralButton->GetGameObject()->ActiveSelf());
    dialog->ConfirmButton->Press();
    EXPECT_EQ(results, std::vector<int>{-1});

    Ask(*dialog, "First", "Sure", "Maybe", "Nope", false);
    // The second question gives no labels, so those of the first remain. An empty text means
    // "keep", not "back to the design".
    Ask(*dialog, "Second", "", "", "", false);
    EXPECT_EQ(Label(dialog->ConfirmButton), "Sure");
    EXPECT_EQ(Label(dialog->NeutralButton), "Maybe");
    EXPECT_EQ(Label(dialog->CancelButton), "Nope");
    results.clear();
    dialog->NeutralButton->Press();
    EXPECT_EQ(results, std::vector<int>{-3});

    // A label the code set stays when the facility re-localises the designed term.
    L10n::LocalizationManager::LocalizeAll();
    // Labels are re-localised on the next frame, so without this Tick the check would pass before
    // anything could overwrite the label.
    Tick();
    EXPECT_EQ(Label(dialog->ConfirmButton), "Sure");
}

TEST_F(SelectDialogWindowTest, TheOutsideAreaCancelsOnlyWhenAskedAndOnceAQuestion) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    // Applying the model three times must not stack three handlers on the outside button: a single
    // press reports a single -2.
    for (int i = 0; i < 3; ++i)
        Ask(*dialog, "Again", "OK", "", "", true);
    dialog->OutsideButton->Press();
    EXPECT_EQ(results, std::vector<int>{-2});

    // Without cancel-on-outside the area is dead, though an earlier question wired it.
    Tick(20);
    results.clear();
    Ask(*dialog, "Stay", "OK", "", "", false);
    EXPECT_FALSE(dialog->OutsideButton->IsInteractableSelf());
    dialog->OutsideButton->Press();
    // Invoking the event directly bypasses the button's interactable check, so the handler itself
    // also has to refuse when outside cancelling is off.
    dialog->OutsideButton->onClick.Invoke();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(dialog->Visibility());
}

TEST_F(SelectDialogWindowTest, BackPressesCancelElseConfirmElseTheOutsideArea) {
    struct Case {
        std::vector<std::string> elements;
        std::vector<int> results;
    };
    // The back key uses the first choice available: cancel gives -2, otherwise confirm gives -1,
    // otherwise the outside area gives -2. With only a message there is nothing to choose and no
    // result.
    const Case cases[] = {
        {{"ConfirmButton", "CancelButton", "OutsideButton"}, {-2}},
        {{"ConfirmButton", "OutsideButton"}, {-1}},
        {{"OutsideButton"}, {-2}},
        {{"Message"}, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case has its own path, so none can receive the elements of an earlier case from the
        // template cache.
        SelectDialogWindow* dialog = MakeDialog(c.elements, "Prefabs/Test/Dialog" + std::to_string(n++));
        ASSERT_TRUE(dialog);
        results.clear();
        Ask(*dialog, "Back?", "", "", "", true);
        dialog->OnBack();
        EXPECT_EQ(results, c.results) << c.elements.size();
        Tick(20);
        // The dialog stays visible exactly when back produced no result, as in the message-only
        // case.
        EXPECT_EQ(dialog->Visibility(), c.results.empty()) << c.elements.size();
    }
}

TEST_F(SelectDialogWindowTest, AThrowingCallbackIsLoggedAndTheDialogStillCloses) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    Ask(*dialog, "Boom?", "OK", "", "", false);
    // The callback is swapped after the model was applied and still takes effect, so it is looked
    // up when the button is pressed.
    dialog->ViewModel()->SetClick([](int) { throw std::runtime_error("callback exploded"); });
    // The exception must not escape from Press. It ends up in the error log and the closing goes
    // on regardless.
    dialog->ConfirmButton->Press();
    EXPECT_TRUE(dialog->ViewModel()->Closed());
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "callback exploded"));
    Tick(20);
    EXPECT_FALSE(dialog->Visibility());
}

TEST_F(SelectDialogWindowTest, ManualCloseKeepsTheDialogAndDismissDestroysIt) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    Ask(*dialog, "Keep", "OK", "", "", false);
    dialog->ViewModel()->SetManualCloseOnClicked(true);
    // The flag was changed after Ask had applied the model, so the model is applied once more.
    dialog->SetViewModel(dialog->ViewModel());
    dialog->ConfirmButton->Press();
    Tick(20);
    EXPECT_EQ(results, std::vector<int>{-1});
    EXPECT_TRUE(dialog->Visibility());

    // The dialog is destroyed below, after which the raw pointer must not be used. This reference
    // turns false when its object is gone and can still be tested.
    Engine::Ref<SelectDialogWindow> ref(dialog);
    Ask(*dialog, "Go", "OK", "", "", false);
    // The reused model still asks for manual closing from the first question. Left on, it would
    // keep the dialog from closing and so from being dismissed.
    dialog->ViewModel()->SetManualCloseOnClicked(false);
    dialog->ViewModel()->SetDismissOnClosed(true);
    dialog->SetViewModel(dialog->ViewModel());
    dialog->ConfirmButton->Press();
    Tick(20);
    EXPECT_FALSE(ref);
}

TEST_F(SelectDialogWindowTest, AQuestionThatGoesAwayUnansweredIsAnsweredCancelled) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    Ask(*dialog, "Pending", "OK", "", "Cancel", false);
    dialog->Hide();  // as a state change hides every main window
    EXPECT_EQ(results, std::vector<int>{-2});
    Tick(20);
    EXPECT_FALSE(dialog->Visibility());
    // Shown again without a new question, so the second Hide has nothing left to answer and the
    // list keeps its single -2.
    dialog->Show(true);
    dialog->Hide(true);
    EXPECT_EQ(results, std::vector<int>{-2});  // answered once only
}

TEST_F(SelectDialogWindowTest, ANewQuestionPosedByTheCallbackStaysShown) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    Ask(*dialog, "First", "Retry", "", "", false);
    // The callback asks again from inside the button press, which resets the closed flag and
    // installs a new callback while the first is running. The closing that follows the first
    // answer must not take the second question down with it.
    dialog->ViewModel()->SetClick([&](int) { Ask(*dialog, "Second", "OK", "", "", false); });
    dialog->ConfirmButton->Press();
    Tick(20);
    EXPECT_TRUE(dialog->Visibility());
    EXPECT_FALSE(dialog->ViewModel()->Closed());
    EXPECT_EQ(dialog->Message->GetText(), "Second");
    dialog->ConfirmButton->Press();
    // The first answer went to the replacement callback, which records nothing. The only entry is
    // the -1 from the second question, whose Ask put the recording callback back.
    EXPECT_EQ(results, std::vector<int>{-1});
}

TEST_F(SelectDialogWindowTest, ContentViewMovesUnderTheContentElement) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    auto* object = Engine::GameObject::Create("Cell", nullptr, Engine::GameObject::TransformKind::Rect);
    // A position other than zero shows that the move under Content keeps the local position, which
    // a reset would turn into (0, 0, 0).
    object->GetTransform()->SetLocalPosition(Engine::Vector3(5, 6, 0));
    auto* view = object->AddComponent<Mvvm::View>();
    dialog->ViewModel()->SetContentView(Engine::Ref<Mvvm::View>(view));
    // Called directly because setting the content view on the model is not followed by another
    // SetViewModel here.
    dialog->OnChangeViewModel();
    EXPECT_EQ(dialog->ContentView().Get(), view);
    EXPECT_EQ(object->Parent(), dialog->Content.Get());
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Engine::Vector3(5, 6, 0));
}

TEST_F(SelectDialogWindowTest, ADataContextOfAnotherTypeFailsTheCreation) {
    WriteTemplate("Prefabs/Test/Dialog", DialogJson(AllElements));
    auto* window =
        Locator().LoadWindow<SelectDialogWindow>(gui->MainWindowContainer(), "Prefabs/Test/Dialog");
    ASSERT_TRUE(window);
    window->SetDataContext(std::make_shared<Content::Common::LoadingViewModel>());
    // Create casts the data context to the dialog's own view model type, so a LoadingViewModel
    // ends in std::bad_cast before the window is usable.
    EXPECT_THROW(window->Create(), std::bad_cast);
}

TEST_F(SelectDialogWindowTest, ARequestFillsTheDialogAndItsCallbackReadsTheResult) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    // In this long form the button texts run confirm, neutral, cancel. The shorter two-button form
    // used further down has confirm and then cancel, so the fourth argument changes meaning.
    auto notification = std::make_shared<SelectDialogNotification>("Title", "Message", "Go", "Wait", "Stop",
                                                                   nullptr, true, false, false);
    // The callback takes no argument and reads the result from the notification, so the result has
    // to be stored there before the callback runs.
    std::vector<int> read;
    Mvvm::InteractionEventArgs<SelectDialogNotification> request{
        notification, [&] { read.push_back(notification->DialogResult()); }};
    SelectDialogWindow::ShowRequest(dialog, request, false);
    Tick(20);
    EXPECT_TRUE(dialog->Visibility());
    EXPECT_EQ(dialog->Title->GetText(), "Title");
    EXPECT_EQ(dialog->Message->GetText(), "Message");
    EXPECT_EQ(Label(dialog->NeutralButton), "Wait");
    EXPECT_TRUE(dialog->CanceledOnTouchOutside());
    dialog->NeutralButton->Press();
    EXPECT_EQ(read, std::vector<int>{-3});

    // A second request while the first is pending answers the first -2, then only the second is heard.
    auto first = std::make_shared<SelectDialogNotification>("", "One", "OK", nullptr, true);
    auto second = std::make_shared<SelectDialogNotification>("", "Two", "OK", "Cancel", nullptr, true);
    std::vector<std::string> heard;
    SelectDialogWindow::ShowRequest(
        dialog, {first, [&] { heard.push_back("one " + std::to_string(first->DialogResult())); }}, false);
    SelectDialogWindow::ShowRequest(
        dialog, {second, [&] { heard.push_back("two " + std::to_string(second->DialogResult())); }}, false);
    // Unlike Ask, ShowRequest settles the pending question before it poses the next. The first
    // callback has therefore been heard before any button is pressed.
    EXPECT_EQ(heard, std::vector<std::string>{"one -2"});
    dialog->ConfirmButton->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"one -2", "two -1"}));

    // No dialog: answered -2 at once, with an error line.
    auto lost = std::make_shared<SelectDialogNotification>("", "Lost", "OK", nullptr, true);
    bool called = false;
    // Even without a dialog the callback runs before ShowRequest returns, so a caller waiting for
    // an answer is not left hanging.
    SelectDialogWindow::ShowRequest(nullptr, {lost, [&] { called = true; }}, false);
    EXPECT_TRUE(called);
    EXPECT_EQ(lost->DialogResult(), -2);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No dialog window"));
}

TEST_F(SelectDialogWindowTest, AnImageShowsOnlyWithASprite) {
    SelectDialogWindow* dialog = MakeDialog(AllElements);
    ASSERT_TRUE(dialog);
    auto page = std::make_shared<const Engine::Texture2D>(4, 4);
    auto sprite =
        std::make_shared<const Engine::Sprite>("icon", page, Engine::Rect(0, 0, 4, 4), Engine::Vector4());
    auto withImage = std::make_shared<SelectDialogNotification>("", "Look", "OK", sprite, true);
    // The last argument says whether this kind of dialog takes an image. The request has no
    // callback, and the later press must cope with that.
    SelectDialogWindow::ShowRequest(dialog, {withImage, nullptr}, true);
    EXPECT_TRUE(dialog->Image->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog->Image->GetSprite(), sprite);
    dialog->ConfirmButton->Press();
    Tick(20);

    // A dialog kind without an image takes no sprite from the request; a question without one hides it.
    dialog->ViewModel()->SetSprite(nullptr);
    SelectDialogWindow::ShowRequest(dialog, {withImage, nullptr}, false);
    EXPECT_FALSE(dialog->Image->GetGameObject()->ActiveSelf());
}

TEST_F(SelectDialogWindowTest, NotificationConstructorsLeaveTheRestAtDefaults) {
    SelectDialogNotification oneButton("T", "M", "OK", nullptr, true);
    EXPECT_EQ(oneButton.Title(), "T");
    EXPECT_EQ(oneButton.Message(), "M");
    // This constructor has no parameter for the extra message, which takes the value of the
    // message.
    EXPECT_EQ(oneButton.ExtraMessage(), "M");
    EXPECT_EQ(oneButton.CancelButtonText(), "");
    EXPECT_EQ(oneButton.NeutralButtonText(), "");
    EXPECT_TRUE(oneButton.CanceledOnTouchOutside());
    EXPECT_FALSE(oneButton.ManualCloseOnClicked());
    EXPECT_FALSE(oneButton.DismissOnClosed());
    EXPECT_EQ(oneButton.Sprite(), nullptr);
    SelectDialogNotification twoButtons("", "M", "OK", "No", nullptr, false);
    EXPECT_EQ(twoButtons.CancelButtonText(), "No");
    EXPECT_FALSE(twoButtons.CanceledOnTouchOutside());
    SelectDialogNotification hidden(true);
    EXPECT_TRUE(hidden.Hide());
    EXPECT_EQ(hidden.Message(), "");
}

TEST_F(SelectDialogWindowTest, TheConvenienceDialogLoadsItsOwnWindowAndWaitsForTheAnswer) {
    EXPECT_EQ(SelectDialog::ViewName(), "Prefabs/GUI/Common/SelectDialog");
    std::vector<int> answers;
    SelectDialog dialog = SelectDialog::ShowMessage("Sure?", "Question", "Yes", "No",
                                                    [&](int result) { answers.push_back(result); });
    ASSERT_TRUE(dialog.Window());
    Tick(20);
    EXPECT_TRUE(dialog.Window()->Visibility());
    EXPECT_EQ(dialog.Window()->Message->GetText(), "Sure?");
    EXPECT_EQ(dialog.Window()->Title->GetText(), "Question");
    // ShowMessage was given no value for touches outside, and the default leaves them without
    // effect.
    EXPECT_FALSE(dialog.ViewModel()->CanceledOnTouchOutside());

    bool waited = false;
    // The dialog and the flag are passed as parameters, not captured. Parameters are kept in the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement. The flag is held by reference and has to outlive the coroutine.
    client->StartCoroutine([](SelectDialog d, bool& done) -> Engine::Routine {
        co_await d.WaitForClosed();
        done = true;
    }(dialog, waited));
    // The coroutine gets a turn while the question is open, which shows that it really waits and
    // does not finish at once.
    Tick();
    EXPECT_FALSE(waited);
    // Cancel answers in place of a button press: the callback receives -2 and the coroutine
    // resumes by the next Tick.
    dialog.Cancel();
    Tick();
    EXPECT_TRUE(waited);
    EXPECT_EQ(answers, std::vector<int>{-2});

    SelectDialog::SetViewName("Prefabs/Test/Nowhere");
    EXPECT_THROW(SelectDialog::ShowMessage("x", "y"), Mvvm::NotFoundException);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Not found the \"SelectDialogWindow\"."));
    // An empty name brings back the default one. The name is static, so it would otherwise stay
    // broken for later tests.
    SelectDialog::SetViewName("");
    EXPECT_EQ(SelectDialog::ViewName(), SelectDialog::DEFAULT_VIEW_NAME);

    // Comes last because it removes the locator that the earlier steps load through. The failure
    // has the same exception type as a missing view, and only the logged warning tells them apart.
    Container().Clear();
    EXPECT_THROW(SelectDialog::ShowMessage("x", "y"), Mvvm::NotFoundException);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "Not found the \"IUIViewLocator\"."));
}

}  // namespace
