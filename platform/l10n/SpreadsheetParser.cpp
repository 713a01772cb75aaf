/*
 * Scans the text once, collecting characters into a cell, cells into a row and rows into the
 * result. `cellStart` decides whether a quote opens a quoted cell, and `rowStarted` whether a last
 * row is still open at the end.
 */
#include "platform/l10n/SpreadsheetParser.h"

namespace L10n {

std::vector<SpreadsheetParser::Row> SpreadsheetParser::Parse(std::string_view text, char separator) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    bool cellStart = true;
    bool rowStarted = false;
    const std::size_t n = text.size();
    std::size_t i = 0;

    auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        cellStart = true;
    };
    // Closes the open cell first, so each row has at least one cell; LanguageSource::Import relies
    // on that.
    auto endRow = [&] {
        endCell();
        rows.push_back(std::move(row));
        row.clear();
        rowStarted = false;
    };
    // A CR that ends a line (before LF, or at the very end) is part of the line break.
    auto isLineEndCr = [&](std::size_t at) {
        return text[at] == '\r' && (at + 1 == n || text[at + 1] == '\n');
    };

    while (i < n) {
        const char c = text[i];
        rowStarted = true;
        if (cellStart && c == '"') {
            cellStart = false;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    // A doubled quote adds one quote and stays inside the cell: "a ""b""" in outer
                    // quotes reads as a "b".
                    if (i + 1 < n && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') {
                    cell += '\n';
                    i += 2;
                    continue;
                }
                cell += text[i++];
            }
            continue;
        }
        cellStart = false;
        if (c == separator) {
            endCell();
            ++i;
        } else if (c == '\n') {
            endRow();
            ++i;
        } else if (isLineEndCr(i)) {
            ++i;
        } else {
            cell += c;
            ++i;
        }
    }
    // "a\nb" still has an open row here, while "a\n" does not and so gives one row, not an extra
    // empty one.
    if (rowStarted)
        endRow();
    return rows;
}

}  // namespace L10n
