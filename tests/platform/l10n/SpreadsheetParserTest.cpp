/*
 * Checks how separated text is split into rows of cells, comparing the whole parsed table with the
 * expected one. The cases cover line endings, quoting and empty input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/l10n/SpreadsheetParser.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ParseCase {
    const char* what;
    std::string text;
    Rows rows;
};

TEST(SpreadsheetParserTest, SplitsRowsAndCells) {
    // A line feed ends a row and does not open another, so "a\tb" and "a\tb\n" both give one row,
    // while an empty line gives a row holding one empty cell. Quotes are special only when they
    // open a cell. Rows may differ in length; short ones are not padded.
    const std::vector<ParseCase> cases = {
        {"plain rows", "a\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
        {"last row without a line feed", "a\tb", {{"a", "b"}}},
        {"CRLF rows", "a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"CR at the very end", "a\r", {{"a"}}},
        {"a CR inside a cell stays", "a\rb\n", {{"a\rb"}}},
        {"empty cells", "a\t\t\n\tb\n", {{"a", "", ""}, {"", "b"}}},
        {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quoted separator and line feed", "\"x\ty\nz\"\tq\n", {{"x\ty\nz", "q"}}},
        {"doubled quotes inside quotes", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
        {"quoted empty cell", "\"\"\tb\n", {{"", "b"}}},
        {"a cell of two quotes only", "a\t\"\"\n", {{"a", ""}}},
        {"quotes inside an unquoted cell are text", "ab\"c\"d\te\n", {{"ab\"c\"d", "e"}}},
        {"doubled quotes inside an unquoted cell stay", "a\"\"b\n", {{"a\"\"b"}}},
        {"text after the closing quote is kept", "\"ab\"cd\te\n", {{"abcd", "e"}}},
        {"CRLF inside quotes becomes a line feed", "\"a\r\nb\"\r\n", {{"a\nb"}}},
        {"an unclosed quote runs to the end", "\"abc\ndef", {{"abc\ndef"}}},
        {"braces are text", "{0} {1} {x\t}\n", {{"{0} {1} {x", "}"}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(L10n::SpreadsheetParser::Parse(c.text, '\t'), c.rows) << c.what;
}

TEST(SpreadsheetParserTest, TheSeparatorIsTheCallersChoice) {
    // With a comma as separator, a tab is ordinary cell text.
    EXPECT_EQ(L10n::SpreadsheetParser::Parse("a,b\tc\n", ','), (Rows{{"a", "b\tc"}}));
}

}  // namespace
