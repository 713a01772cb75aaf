#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace L10n {

/// Splits spreadsheet text into rows of cells. Rows end with a line feed (a carriage return before it is
/// dropped, so CRLF text reads the same); cells are split at the separator. A double quote is special only
/// at the start of a cell: it opens a quoted cell, in which the separator and line breaks belong to the cell
/// and two double quotes stand for one, up to the closing quote; what follows the closing quote up to the
/// next separator is kept as it stands. A quote anywhere else is an ordinary character. An unclosed quote
/// runs to the end of the text.
class SpreadsheetParser {
public:
    using Row = std::vector<std::string>;

    static std::vector<Row> Parse(std::string_view text, char separator);
};

}  // namespace L10n
