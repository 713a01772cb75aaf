#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/widgets/ListCellView.h"

namespace Engine {
class RectTransform;
}
namespace Content {
class DioramaRowListCellData;
}

namespace Content::Lobby {

class DioramaRowCellView;
class ThemeViewModel;

/// A row of the diorama list: its thumbnail cells in column order (set in the template), whose number is
/// the list's column count.
class DioramaRowListCellView : public Widgets::ListCellView {
public:
    std::vector<Engine::Ref<DioramaRowCellView>> rowCellViews;

    /// The row's height: that of its own rectangle, 0 without one.
    float GetCellSizeHeight();
    /// Binds each column to the diorama whose id stands at that column of the row, or to none past the
    /// row's ids; nothing without row data.
    void SetData(const std::shared_ptr<ThemeViewModel>& viewModel, const DioramaRowListCellData* rowData);

    /// Reads "rowCellViews" (references).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Content::Lobby
