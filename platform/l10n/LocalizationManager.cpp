/*
 * Holds the process-wide localisation state and answers lookups from it. Calls that need language
 * data go through Initialized(), which imports the built-in text once; calls that only touch the
 * specialisation or the notification do not trigger that load. Changes to the language or
 * specialisation end in LocalizeAll, which posts one callback that raises the listeners. A reset
 * swaps the state object and raises a generation number, while the listener list stays.
 */
#include "platform/l10n/LocalizationManager.h"

#include <memory>

#include "platform/base/HandlerList.h"
#include "platform/base/Log.h"
#include "platform/base/MainThread.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Resources.h"

namespace L10n {
namespace {

struct State {
    LanguageSource source;
    bool initialized = false;
    int currentLanguage = -1;
    std::string specialization = LocalizationManager::TouchSpecialization;
    bool localizePending = false;
};

// The second static exists for its initialiser: it registers the reset function exactly once, on
// first use of the state, and the comma expression merely gives it a value. Callers get the
// pointer itself so that ResetForTests can replace the object.
std::unique_ptr<State>& StatePointer() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    static const bool resetAdded = (Base::ResetRegistry::Add(&LocalizationManager::ResetForTests), true);
    (void)resetAdded;
    return state;
}

State& Current() {
    return *StatePointer();
}

/// Counts resets, so that work posted before one is dropped after it.
int& Generation() {
    static int generation = 0;
    return generation;
}

/// The localised components outlive a reset of the data.
Base::HandlerList<>& Listeners() {
    static Base::HandlerList<> listeners;
    return listeners;
}

void ReadBuiltInData(State& state) {
    // Set before loading, so a missing or malformed asset is logged once and not tried again on
    // each call. The source then stays empty, or holds what is imported later, until a reset.
    state.initialized = true;
    std::string error;
    auto asset = Engine::Resources::Load<Engine::TextAsset>(LocalizationManager::BuiltInSourcePath, &error);
    if (!asset) {
        Base::Log::Error(std::string("No built-in language data at '") +
                         LocalizationManager::BuiltInSourcePath + "': " + error);
        return;
    }
    Base::Status status = state.source.Import(asset->Text(), "", '\t');
    if (!status)
        Base::Log::Error("The built-in language data does not import: " + status.Message());
}

State& Initialized() {
    State& state = Current();
    if (!state.initialized)
        ReadBuiltInData(state);
    return state;
}

/// The current language's index: the chosen one while it is enabled, else the first enabled one.
int CurrentLanguageIndex() {
    State& state = Initialized();
    const auto& languages = state.source.Languages();
    const int chosen = state.currentLanguage;
    // The index is checked against the list on each call. It starts at -1, so until a language is
    // chosen the first enabled one is used.
    if (chosen >= 0 && chosen < static_cast<int>(languages.size()) && languages[chosen].enabled)
        return chosen;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].enabled)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void LocalizationManager::Initialize() {
    Initialized();
}

LanguageSource& LocalizationManager::Source() {
    return Initialized().source;
}

std::string LocalizationManager::CurrentLanguage() {
    const int index = CurrentLanguageIndex();
    return index < 0 ? std::string() : Source().Languages()[index].name;
}

std::string LocalizationManager::CurrentLanguageCode() {
    const int index = CurrentLanguageIndex();
    return index < 0 ? std::string() : Source().Languages()[index].code;
}

// Tries the text as a code first and as a name only when no code matches, so "en" and "English"
// can both find "English [en]". Choosing the language that is already current still notifies the
// listeners.
bool LocalizationManager::SetCurrentLanguage(std::string_view nameOrCode) {
    const LanguageSource& source = Source();
    int index = source.GetLanguageIndex("", nameOrCode);
    if (index < 0)
        index = source.GetLanguageIndex(nameOrCode);
    if (index < 0 || !source.Languages()[index].enabled)
        return false;
    Current().currentLanguage = index;
    LocalizeAll();
    return true;
}

const std::string& LocalizationManager::CurrentSpecialization() {
    return Current().specialization;
}

void LocalizationManager::SetCurrentSpecialization(std::string specialization) {
    Current().specialization = std::move(specialization);
    LocalizeAll();
}

// No enabled language gives none, even for a known term. TermData handles the fall back from the
// current specialisation to the unspecialised text.
std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term) {
    const int language = CurrentLanguageIndex();
    const TermData* data = Source().GetTermData(term);
    if (!data || language < 0)
        return std::nullopt;
    return data->GetTranslation(language, Current().specialization);
}

Base::Status LocalizationManager::Import(std::string_view text, std::string_view category, char separator) {
    return Source().Import(text, category, separator);
}

// Several changes before the callback runs lead to one notification: the first call sets the flag
// and posts, the others return.
void LocalizationManager::LocalizeAll() {
    State& state = Current();
    if (state.localizePending)
        return;
    state.localizePending = true;
    // The generation is captured by value. After a reset the numbers differ and the old callback
    // returns, so it neither clears the flag of the new state nor raises the listeners on its
    // behalf.
    Base::MainThread::Post([generation = Generation()] {
        if (generation != Generation())
            return;
        // Cleared before raising, so a listener that calls LocalizeAll gets a further callback
        // instead of being ignored.
        Current().localizePending = false;
        Listeners().Raise();
    });
}

int LocalizationManager::AddLocalizeListener(std::function<void()> listener) {
    return Listeners().Add(std::move(listener));
}

void LocalizationManager::RemoveLocalizeListener(int id) {
    Listeners().Remove(id);
}

// Destroys the old state, so references obtained earlier from Source() or CurrentSpecialization()
// must not be used afterwards.
void LocalizationManager::ResetForTests() {
    StatePointer() = std::make_unique<State>();
    ++Generation();
}

}  // namespace L10n
