/*
 * Runs the static localisation facility against a small tab-separated table that the fixture
 * writes under its own data directory. The data is read on first use, so each test starts from the
 * same languages and terms and changes the current language, specialisation or table from there.
 * Lookups through the facility and through string handles see a change at once. Label components
 * that are already showing text follow a language change or a requested re-localisation only when
 * a frame runs, so the tests call Tick() before checking those labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Files.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/l10n/Localize.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"

namespace {

using L10n::LocalizationManager;

/// A facility whose built-in data is a small spreadsheet of the test's own.
class LocalizationManagerTest : public TestSupport::EngineTest {
protected:
    // The file must be written and the root set before anything asks the facility for data,
    // because the first use reads it. The empty cells matter: "Play[touch]" has no French text,
    // which the specialisation test relies on. The "$" before Klingon makes that language
    // disabled, so selecting "tlh" is refused.
    LocalizationManagerTest() {
        const auto root = dataDir.Path() / "resources";
        EXPECT_TRUE(Base::Files::WriteAtomic(root / LocalizationManager::BuiltInSourcePath,
                                             "Key\tEnglish [en]\t$Klingon [tlh]\tFrench [fr]\n"
                                             "Btn.OK\tOK\tlu'\tD'accord\n"
                                             "Play\tClick to play\t\tCliquez\n"
                                             "Play[touch]\tTap to play\t\t\n"
                                             "Count\t{0} left of {1}\t\t{0} restants\n"));
        Engine::Resources::SetRoot(root);
    }

    // Sets the designed text before the term, since SetTerm translates at once. In the other order
    // the designed text would overwrite the translation.
    Widgets::Text* MakeLabel(const char* designed, const char* term) {
        auto* object = Engine::GameObject::Create("Label", nullptr, Engine::GameObject::TransformKind::Rect);
        auto* text = object->AddComponent<Widgets::Text>();
        text->SetText(designed);
        object->AddComponent<L10n::Localize>()->SetTerm(term);
        return text;
    }
};

TEST_F(LocalizationManagerTest, TheBuiltInDataIsReadOnFirstUseAndTheFirstEnabledLanguageIsCurrent) {
    EXPECT_EQ(LocalizationManager::Source().TermCount(), 3);  // "Play[touch]" specialises "Play"
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationManager::GetTranslation("Btn.OK"), "OK");
    // An unknown term gives no value here, whereas LocalizedString turns the same case into an
    // empty string and a logged warning.
    EXPECT_EQ(LocalizationManager::GetTranslation("Nowhere"), std::nullopt);

    // By name or code; a disabled or unknown language is refused and changes nothing.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("tlh"));
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Latin"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("en"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
}

TEST_F(LocalizationManagerTest, MissingBuiltInDataIsAnErrorLineAndAnEmptyFacility) {
    Engine::Resources::SetRoot(dataDir.Path() / "nowhere");
    // Drops whatever was loaded, so that the next Source() call reads again and looks under the
    // new root, where there is no file.
    LocalizationManager::ResetForTests();
    EXPECT_EQ(LocalizationManager::Source().TermCount(), 0);
    EXPECT_TRUE(log.Contains(Base::LogLevel::Error, "No built-in language data"));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_EQ(L10n::LocalizedString("Btn.OK").ToString(), "");
}

TEST_F(LocalizationManagerTest, TheTouchSpecialisationIsCurrentUnlessChanged) {
    EXPECT_EQ(LocalizationManager::GetTranslation("Play"), "Tap to play");
    LocalizationManager::SetCurrentSpecialization("PC");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play"), "Click to play");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("fr"));
    LocalizationManager::SetCurrentSpecialization("Touch");
    // Language outranks specialisation: with French current, the empty "Play[touch]" cell falls
    // back to the general French text and not to the English "Tap to play".
    EXPECT_EQ(LocalizationManager::GetTranslation("Play"), "Cliquez");  // no French one of its own
}

TEST_F(LocalizationManagerTest, HandlesTranslateAtTheMomentAndSubstituteOnlyTheFirstArgument) {
    // The handle holds on to the term and not to a text, so this one object gives English now and
    // French after the language change below.
    const L10n::LocalizedString count("Count");
    EXPECT_EQ(count.Term(), "Count");
    EXPECT_EQ(count.ToString(), "{0} left of {1}");
    EXPECT_EQ(count.Format("3"), "3 left of {1}");
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("fr"));
    EXPECT_EQ(count.Format("3"), "3 restants");

    struct Case {
        const char* text;
        const char* expected;
    };
    // Only the exact characters "{0}" are replaced. Doubled braces are no escape: in "{{0}}" the
    // inner three characters become 7 and the outer braces stay, giving "{7}". A format suffix or
    // a space inside the braces leaves the text untouched.
    const Case cases[] = {
        {"{0}", "7"},         {"{0}{0}", "77"},
        {"{{0}}", "{7}"},     {"{1} {0}", "{1} 7"},
        {"{0:D2}", "{0:D2}"}, {"100% {x} {", "100% {x} {"},
        {"{ 0}", "{ 0}"},     {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::LocalizedString::ReplaceArgument(c.text, "7"), c.expected) << c.text;
    // The argument itself is never read as a format.
    EXPECT_EQ(L10n::LocalizedString::ReplaceArgument("{0}!", "{0}"), "{0}!");

    EXPECT_EQ(L10n::LocalizedString("Nowhere").ToString(), "");
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "'Nowhere'"));
}

TEST_F(LocalizationManagerTest, LocalizeFollowsItsTermTheLanguageAndImports) {
    Widgets::Text* label = MakeLabel("designed", "Btn.OK");
    EXPECT_EQ(label->GetText(), "OK");  // setting the term localises at once
    Widgets::Text* unknown = MakeLabel("designed", "Nowhere");
    EXPECT_EQ(unknown->GetText(), "designed");  // no translation: the designed text stays

    // A language change re-localises on the next frame.
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("fr"));
    // The label still shows the old language here, because changing the language only takes effect
    // on components when the next frame runs.
    EXPECT_EQ(label->GetText(), "OK");
    Tick();
    EXPECT_EQ(label->GetText(), "D'accord");

    // An import changes the texts once the facility re-localises.
    ASSERT_TRUE(
        LocalizationManager::Import("Key\tFrench [fr]\nBtn.OK\tValider\nNowhere\tQuelque part\n", "", '\t'));
    EXPECT_EQ(label->GetText(), "D'accord");
    // Asking twice before a frame is harmless; the single Tick below is enough to bring the labels
    // up to date.
    LocalizationManager::LocalizeAll();
    LocalizationManager::LocalizeAll();
    Tick();
    EXPECT_EQ(label->GetText(), "Valider");
    // The import also added a term the built-in table lacks, so the label that had kept its
    // designed text now gets a translation.
    EXPECT_EQ(unknown->GetText(), "Quelque part");

    // A component whose object is inactive misses re-localisation and catches up when enabled again.
    auto* object = label->GetGameObject();
    object->SetActive(false);
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("en"));
    Tick();
    EXPECT_EQ(label->GetText(), "Valider");
    object->SetActive(true);
    // Enabling translates immediately, with no Tick in between, and picks up the English chosen
    // while the object was inactive.
    EXPECT_EQ(label->GetText(), "OK");

    object->GetComponent<L10n::Localize>()->SetTerm("Play");
    EXPECT_EQ(label->GetText(), "Tap to play");
}

TEST_F(LocalizationManagerTest, ADestroyedComponentIsNotCalled) {
    Widgets::Text* label = MakeLabel("designed", "Btn.OK");
    Engine::Object::Destroy(label->GetGameObject());
    // Runs a frame before the language changes, so that the destruction can complete before
    // components are told to re-localise.
    Tick();
    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("fr"));
    Tick();  // must not touch the destroyed label
    SUCCEED();
}

}  // namespace
