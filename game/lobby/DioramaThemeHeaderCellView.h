#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/widgets/ListCellView.h"

namespace L10n {
class Localize;
}
namespace Widgets {
class Text;
}
namespace Content {
class DioramaThemeHeaderCellData;
}

namespace Content::Lobby {

class ThemeViewModel;

/// A theme header of the diorama list: the theme's localised name.
class DioramaThemeHeaderCellView : public Widgets::ListCellView {
public:
    Engine::Ref<Widgets::Text> ThemeNameText;

    /// Puts the theme's name term on the name text's localisation component (when it has one).
    void SetData(const std::shared_ptr<ThemeViewModel>& viewModel,
                 const DioramaThemeHeaderCellData* headerData);
    /// A header has nothing to refresh.
    void RefreshCellView() override {}

    /// Reads "ThemeNameText" (reference).
    void Deserialize(Engine::FieldReader& fields) override;

private:
    Engine::Ref<L10n::Localize> themeNameTextLocalize;
};

}  // namespace Content::Lobby
