/*
 * Shows a theme's name by giving the name text's localisation component a term id, rather than
 * writing the text itself.
 */
#include "game/lobby/DioramaThemeHeaderCellView.h"

#include "game/lobby/DioramaThemeHeaderCellData.h"
#include "game/lobby/ThemeViewModel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/l10n/Localize.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(Content::Lobby::DioramaThemeHeaderCellView)

namespace Content::Lobby {

void DioramaThemeHeaderCellView::Deserialize(Engine::FieldReader& fields) {
    fields.Read("ThemeNameText", ThemeNameText);
}

void DioramaThemeHeaderCellView::SetData(const std::shared_ptr<ThemeViewModel>& viewModel,
                                         const DioramaThemeHeaderCellData* headerData) {
    // The component is looked up once and kept for later calls, as a header cell can be given new
    // data; while none has been found, each call tries again.
    if (!themeNameTextLocalize && ThemeNameText)
        themeNameTextLocalize = ThemeNameText->GetComponent<L10n::Localize>();
    // If the view model or the data is missing, the term set before stays in place.
    if (themeNameTextLocalize && viewModel && headerData)
        themeNameTextLocalize->SetTerm(viewModel->GetThemeNameStringId(headerData->ThemeId));
}

}  // namespace Content::Lobby
