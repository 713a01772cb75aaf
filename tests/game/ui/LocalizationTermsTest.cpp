/*
 * Checks the localisation terms twice over: the shipped English texts behind the LocStrings
 * fields, then a tab-separated table merged over them at run time. A table replaces only the texts
 * it gives a value for, and the labels on screen catch up at the next Tick, not inside the import.
 * Log output is part of what is tested, both for the import and for missing translations.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/ui/LocStrings.h"
#include "game/ui/LocalizationResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/l10n/Localize.h"
#include "platform/mvvm/LogManager.h"
#include "platform/widgets/Text.h"
#include "tests/game/GameTest.h"

namespace {

using L10n::LocalizationManager;

class LocalizationTermsTest : public GameTests::GameTest {
protected:
    // One test lowers the log level to Debug. Putting Info back here also covers a test that an
    // ASSERT leaves early.
    ~LocalizationTermsTest() override { Mvvm::LogManager::SetLevel(Mvvm::LogLevel::Info); }
};

TEST_F(LocalizationTermsTest, EveryTermHasAShippedEnglishText) {
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    std::set<std::string> terms;
    for (const L10n::LocalizedString* field : LocStrings::All()) {
        // insert reports false for a repeated term, so two fields bound to the same term fail with
        // that term named.
        EXPECT_TRUE(terms.insert(field->Term()).second) << field->Term();
        EXPECT_NE(field->ToString(), "") << field->Term();
    }
    // The count is fixed, so adding or removing a LocStrings field means changing this number too.
    EXPECT_EQ(terms.size(), 43u);
    // Other terms the game names, and the ones its templates bind.
    for (const char* term : {"ColoringHM.34", "ColoringPlaySelect.Title", "ColoringPlaySelect.Continue",
                             "ColoringPlaySelect.Recolor"})
        EXPECT_TRUE(LocalizationManager::GetTranslation(term)) << term;
    EXPECT_FALSE(log.Contains(Base::LogLevel::Warning, "No translation"));
}

TEST_F(LocalizationTermsTest, FieldTermsFollowTheirNames) {
    EXPECT_EQ(LocStrings::Btn_Reward_Claim.Term(), "Reward.Claim");
    EXPECT_EQ(LocStrings::Review_FunQuestion_Btn_Positive.Term(), "Review.FunQuestion.Btn.Positive");
    EXPECT_EQ(LocStrings::CS_Email_WriteHere.Term(), "CS.Email.WriteHere");
    EXPECT_EQ(LocStrings::Game_ExitQuestion.ToString(), "Do you want to quit the game?");
    // A recharge label substitutes its count and nothing else.
    EXPECT_EQ(LocStrings::ItemRecharge_Bomb_Acquire.Format("3"), "Watch a video: +3 bombs");
}

TEST_F(LocalizationTermsTest, TheDioramaMessageTableMergesAndTextsFollowOnTheNextFrame) {
    Mvvm::LogManager::SetLevel(Mvvm::LogLevel::Debug);
    auto* object = Engine::GameObject::Create("Healing", nullptr, Engine::GameObject::TransformKind::Rect);
    auto* text = object->AddComponent<Widgets::Text>();
    object->AddComponent<L10n::Localize>()->SetTerm("Diorama_100033_Healing");
    auto* ok = Engine::GameObject::Create("OK", nullptr, Engine::GameObject::TransformKind::Rect)
                   ->AddComponent<Widgets::Text>();
    ok->GetGameObject()->AddComponent<L10n::Localize>()->SetTerm("Btn.OK");
    EXPECT_EQ(ok->GetText(), "OK");

    auto manager = LocalizationResourceManager::Instance();
    ASSERT_TRUE(manager);
    // Columns are split by tabs. The quoted cell shows the escape rule: a doubled quote inside it
    // becomes one, so ""breathes"" is read as "breathes".
    manager->UseLocalizationCSV(
        "Key\tDesc\tEnglish [en]\r\n"
        "Diorama_100033_Healing\tfirst diorama\t\"The meadow \"\"breathes\"\" again\"\r\n"
        "Btn.OK\t\tGot it\r\n"
        "Btn.Cancel\t\t\r\n");
    EXPECT_TRUE(log.Contains("Start UseLocalizationCSV"));
    EXPECT_TRUE(log.Contains("End UseLocalizationCSV"));
    // The import leaves existing labels alone until the next frame, so the new term still shows
    // nothing here.
    EXPECT_EQ(text->GetText(), "");
    Tick();
    EXPECT_EQ(text->GetText(), "The meadow \"breathes\" again");
    EXPECT_EQ(ok->GetText(), "Got it");
    EXPECT_EQ(LocStrings::Btn_Cancel.ToString(), "Cancel");  // an empty cell keeps the shipped text
    EXPECT_EQ(LocStrings::Game_ExitQuestion.ToString(), "Do you want to quit the game?");

    // A table without a key column changes nothing, says so, and still re-localises.
    log.Clear();
    manager->UseLocalizationCSV("Term\tEnglish\nBtn.OK\tBroken\n");
    EXPECT_TRUE(log.Contains(Base::LogLevel::Warning, "not imported"));
    EXPECT_TRUE(log.Contains("End UseLocalizationCSV"));
    EXPECT_EQ(LocStrings::Btn_OK.ToString(), "Got it");
    // An empty table also keeps the text merged earlier: "Got it" stays and "OK" does not return.
    manager->UseLocalizationCSV("");
    EXPECT_EQ(LocStrings::Btn_OK.ToString(), "Got it");
}

}  // namespace
