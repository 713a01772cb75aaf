/*
 * Connects a component's term to the text widget on the same object. While enabled it holds one
 * listener on LocalizationManager; enabling, setting the term and each notification all end in
 * OnLocalize, which looks the translation up afresh.
 */
#include "platform/l10n/Localize.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/GameObject.h"
#include "platform/l10n/LocalizationManager.h"
#include "platform/widgets/Text.h"

REGISTER_COMPONENT(L10n::Localize)

namespace L10n {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty())
        return;
    auto* text = GetComponent<Widgets::Text>();
    if (!text)
        return;
    if (auto translation = LocalizationManager::GetTranslation(term_))
        text->SetText(*translation);
}

void Localize::Deserialize(Engine::FieldReader& fields) {
    fields.Read("term", term_);
}

void Localize::OnEnable() {
    // Zero means "not subscribed", which relies on listener ids being non-zero. The check prevents
    // a second subscription.
    if (listener_ == 0) {
        Engine::Ref<Localize> self(this);
        listener_ = LocalizationManager::AddLocalizeListener([self] {
            if (self)
                self->OnLocalize();
        });
    }
    // Catches up on language changes that were announced while the component was disabled and had
    // no listener.
    OnLocalize();
}

void Localize::OnDisable() {
    if (listener_ != 0) {
        LocalizationManager::RemoveLocalizeListener(listener_);
        listener_ = 0;
    }
}

}  // namespace L10n
