#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace L10n {

/// Keeps the text of its object's text widget on a term: it localises when it becomes enabled, when its
/// term is set, and whenever the facility re-localises (a language change, an import). A term without a
/// translation leaves the text as designed.
class Localize : public Engine::Component {
public:
    const std::string& GetTerm() const { return term_; }
    /// Sets the term and localises at once.
    void SetTerm(std::string term);
    /// Puts the current translation of the term into the text.
    void OnLocalize();

    /// Reads "term".
    void Deserialize(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    int listener_ = 0;
};

}  // namespace L10n
