#pragma once

namespace Content {

/// Base of the diorama list's cell records, one per list cell.
class CellData {
public:
    virtual ~CellData() = default;
};

}  // namespace Content
