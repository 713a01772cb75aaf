/*
 * Imports small tab-separated tables into a LanguageSource and checks the languages, terms and
 * texts it then holds. The header row decides what each column means, and the rows below are
 * merged into whatever the source already has, so several tests import twice to see what is
 * replaced and what stays. Texts are read back through a helper that keeps an unset translation
 * apart from an empty one, a difference that the merge rules depend on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/l10n/LanguageSource.h"

namespace {

using L10n::LanguageSource;
using L10n::TermType;

// Gives nullopt both for an unknown term and for a known term without a text in that language. A
// text that was set to be empty comes back as "", so the two can be told apart. The language is an
// index into Languages().
std::optional<std::string> Translation(const LanguageSource& source, const char* term, int language,
                                       std::string_view specialization = "") {
    const L10n::TermData* data = source.GetTermData(term);
    if (!data)
        return std::nullopt;
    return data->GetTranslation(language, specialization);
}

TEST(LanguageSourceTest, ImportReadsTypesDescriptionsAndLanguages) {
    LanguageSource source;
    ASSERT_TRUE(
        source.Import("Key\tType\tDesc\tEnglish [en]\tFrench [fr]\n"
                      "Btn.OK\tText\tconfirm label\tOK\tD'accord\n"
                      "Icon.Bomb\tsprite\t\tbomb\t\n"
                      "Odd\tNoSuchType\t\todd\t\n",
                      "", '\t'));
    // Key, Type and Desc are not languages, so the indices start with the first column after them:
    // English 0, French 1.
    ASSERT_EQ(source.Languages().size(), 2u);
    EXPECT_EQ(source.Languages()[0].name, "English");
    EXPECT_EQ(source.Languages()[0].code, "en");
    EXPECT_TRUE(source.Languages()[0].enabled);
    EXPECT_EQ(source.Languages()[1].code, "fr");

    const L10n::TermData* ok = source.GetTermData("Btn.OK");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->type, TermType::Text);
    EXPECT_EQ(ok->description, "confirm label");
    EXPECT_EQ(Translation(source, "Btn.OK", 0), "OK");
    EXPECT_EQ(Translation(source, "Btn.OK", 1), "D'accord");
    // The table says "sprite" in small letters, so type names are matched without regard to case.
    EXPECT_EQ(source.GetTermData("Icon.Bomb")->type, TermType::Sprite);
    // An unknown type name does not reject the row; the term falls back to Text.
    EXPECT_EQ(source.GetTermData("Odd")->type, TermType::Text);
    EXPECT_EQ(Translation(source, "Icon.Bomb", 1), std::nullopt);  // an empty cell sets nothing
    EXPECT_EQ(source.GetTermsList(), (std::vector<std::string>{"Btn.OK", "Icon.Bomb", "Odd"}));
}

TEST(LanguageSourceTest, DescriptionAndTypeColumnsComeInEitherOrderAndAreOptional) {
    struct Case {
        const char* header;
        const char* row;
        const char* description;
        TermType type;
        const char* english;
    };
    // Columns are recognised by their header and not by position. A missing type means Text and a
    // missing description an empty one, and in the shorter tables the word must still land in
    // English rather than in a description.
    const Case cases[] = {
        {"Key\tDesc\tType\tEnglish", "T\tabout it\tFont\tword", "about it", TermType::Font, "word"},
        {"Key\tType\tDescription\tEnglish", "T\tFont\tabout it\tword", "about it", TermType::Font, "word"},
        {"Key\tEnglish", "T\tword", "", TermType::Text, "word"},
        {"Key\tDesc\tEnglish", "T\tabout it\tword", "about it", TermType::Text, "word"},
        {"Key\tType\tEnglish", "T\tFont\tword", "", TermType::Font, "word"},
    };
    for (const auto& c : cases) {
        LanguageSource source;
        ASSERT_TRUE(source.Import(std::string(c.header) + "\n" + c.row + "\n", "", '\t')) << c.header;
        ASSERT_EQ(source.Languages().size(), 1u) << c.header;
        EXPECT_EQ(source.Languages()[0].name, "English") << c.header;
        const L10n::TermData* term = source.GetTermData("T");
        ASSERT_TRUE(term) << c.header;
        EXPECT_EQ(term->description, c.description) << c.header;
        EXPECT_EQ(term->type, c.type) << c.header;
        EXPECT_EQ(term->GetTranslation(0), c.english) << c.header;
    }
}

TEST(LanguageSourceTest, MergeReplacesOnlyNonEmptyCellsAndADashEmpties) {
    LanguageSource source;
    ASSERT_TRUE(
        source.Import("Key\tEnglish [en]\tFrench [fr]\n"
                      "A\tone\tun\n"
                      "B\ttwo\tdeux\n"
                      "C\tthree\ttrois\n",
                      "", '\t'));
    // A second table names its languages in another order, matched by code; a new language joins.
    ASSERT_TRUE(
        source.Import("Key\tFrancais [fr]\tEnglish [en]\tGerman\n"
                      "A\tUN\t\n"
                      "B\t-\tTWO\tzwei\n"
                      "D\tquatre\n",
                      "", '\t'));
    // The second table's columns are led by code to existing places, fr to 1 and en to 0. German
    // has no match and is added at the end as 2.
    ASSERT_EQ(source.Languages().size(), 3u);
    EXPECT_EQ(source.Languages()[1].name, "French");  // the language that was there keeps its name
    EXPECT_EQ(source.Languages()[2].name, "German");
    // The English cell for A was empty in the second table, and an empty cell leaves the earlier
    // text alone.
    EXPECT_EQ(Translation(source, "A", 0), "one");
    EXPECT_EQ(Translation(source, "A", 1), "UN");
    EXPECT_EQ(Translation(source, "B", 0), "TWO");
    // Since empty cells change nothing, a single dash is the way to clear a text. It stores an
    // empty string, not an unset translation.
    EXPECT_EQ(Translation(source, "B", 1), "");
    EXPECT_EQ(Translation(source, "B", 2), "zwei");
    EXPECT_EQ(Translation(source, "C", 1), "trois");  // not named: stays
    EXPECT_EQ(Translation(source, "D", 1), "quatre");
    // The row for D stops after its first text. Cells missing at the end of a row count as empty
    // and are no error.
    EXPECT_EQ(Translation(source, "D", 0), std::nullopt);
    EXPECT_EQ(source.GetTermsList(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(LanguageSourceTest, LanguagesWithoutCodeMatchByNameAndDollarMarksDisabled) {
    LanguageSource source;
    // The dollar sign is a mark and not part of the name. The fourth header cell is empty, so
    // Spanish stands in the fifth column after Key's first but gets language index 2; columns and
    // indices must not be mixed up.
    ASSERT_TRUE(
        source.Import("Key\tEnglish\t$Korean [ko]\t\tSpanish [es]\nA\tone\thana\tignored\tuno\n", "", '\t'));
    ASSERT_EQ(source.Languages().size(), 3u);
    EXPECT_EQ(source.Languages()[1].name, "Korean");
    EXPECT_EQ(source.Languages()[1].code, "ko");
    EXPECT_FALSE(source.Languages()[1].enabled);
    EXPECT_EQ(Translation(source, "A", 1), "hana");  // a disabled language still holds its texts
    EXPECT_EQ(Translation(source, "A", 2), "uno");   // the empty header cell's column is skipped

    // Without a code the name decides, and case does not matter: "english" finds English instead
    // of adding a fourth language.
    ASSERT_TRUE(source.Import("Key\tenglish\nA\tONE\n", "", '\t'));
    EXPECT_EQ(source.Languages().size(), 3u);
    EXPECT_EQ(Translation(source, "A", 0), "ONE");
}

TEST(LanguageSourceTest, KeysAreCleanedPrefixedAndSpecialised) {
    LanguageSource source;
    ASSERT_TRUE(
        source.Import("Key\tEnglish\n"
                      "  Menu\\Play  \tPlay\n"
                      "Menu\\Play [touch]\tTap to play\n"
                      "Menu\\Play[Controller]\tPress A\n"
                      "   \tnothing\n"
                      "[touch]\tnothing either\n",
                      "", '\t'));
    // Five rows leave one term. Keys are trimmed and their backslashes become slashes; a name in
    // brackets at the end, with or without a space before it, is taken off as the specialization.
    // A key that is blank, or has nothing before the brackets, is skipped.
    EXPECT_EQ(source.GetTermsList(), (std::vector<std::string>{"Menu/Play"}));
    EXPECT_EQ(Translation(source, "Menu/Play", 0), "Play");
    // The table wrote [touch] in small letters, and it is still found as Touch.
    EXPECT_EQ(Translation(source, "Menu/Play", 0, "Touch"), "Tap to play");
    EXPECT_EQ(Translation(source, "Menu/Play", 0, "Controller"), "Press A");
    EXPECT_EQ(Translation(source, "Menu/Play", 0, "PC"), "Play");  // no translation of its own: the plain one

    LanguageSource categorised;
    // The second argument is a category, put in front of the key with a slash.
    ASSERT_TRUE(categorised.Import("Key\tEnglish\nPlay\tPlay\n", "Menu", '\t'));
    EXPECT_EQ(categorised.GetTermsList(), (std::vector<std::string>{"Menu/Play"}));
}

TEST(LanguageSourceTest, AHeaderWithoutKeyChangesNothing) {
    struct Case {
        const char* header;
        bool accepted;
    };
    // The first cell must contain the word key, in capitals or not, quoted or not, and other words
    // may surround it. "Term" and an empty cell do not qualify, and neither does "Key" alone,
    // which leaves no language to import.
    const Case cases[] = {
        {"Key\tEnglish", true},     {"key\tEnglish", true}, {"Term Key (unique)\tEnglish", true},
        {"Term\tEnglish", false},   {"Key", false},         {"\tEnglish", false},
        {"\"Key\"\tEnglish", true},
    };
    for (const auto& c : cases) {
        LanguageSource source;
        // A known state to start from: after a refused import A must still read "one" and B must
        // not exist, so the header has to be judged before a row is applied.
        ASSERT_TRUE(source.Import("Key\tEnglish\nA\tone\n", "", '\t'));
        const auto status = source.Import(std::string(c.header) + "\nA\tchanged\nB\tnew\n", "", '\t');
        EXPECT_EQ(status.IsOk(), c.accepted) << c.header;
        EXPECT_EQ(Translation(source, "A", 0), c.accepted ? "changed" : "one") << c.header;
        EXPECT_EQ(source.TermCount(), c.accepted ? 2 : 1) << c.header;
    }
    LanguageSource empty;
    // An empty text has no header, so it is refused in the same way.
    EXPECT_FALSE(empty.Import("", "", '\t'));
    EXPECT_EQ(empty.TermCount(), 0);
}

TEST(LanguageSourceTest, QuotedCellsAndCrlfImportCleanly) {
    LanguageSource source;
    ASSERT_TRUE(
        source.Import("Key\tEnglish\r\n"
                      "Quote\t\"He said \"\"hi\"\"\"\r\n"
                      "Lines\t\"one\r\ntwo\"\r\n"
                      "Tab\t\"a\tb\"\r\n"
                      "Braces\t{0} of {1} {\r\n"
                      "Empty\t\"\"\r\n",
                      "", '\t'));
    // Inside a quoted cell a doubled quote stands for one, and the outer pair is dropped.
    EXPECT_EQ(Translation(source, "Quote", 0), "He said \"hi\"");
    // Quotes let a cell run over a line end, and the CR LF inside it is stored as a plain LF.
    EXPECT_EQ(Translation(source, "Lines", 0), "one\ntwo");
    EXPECT_EQ(Translation(source, "Tab", 0), "a\tb");
    // Braces are kept as written, even the unpaired one; the import does not read them as
    // placeholders.
    EXPECT_EQ(Translation(source, "Braces", 0), "{0} of {1} {");
    EXPECT_EQ(Translation(source, "Empty", 0), std::nullopt);  // a quoted empty cell is an empty cell
    // No CR is left at the end of the last column.
    EXPECT_EQ(source.Languages()[0].name, "English");
}

}  // namespace
