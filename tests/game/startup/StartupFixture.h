#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/startup/StartupViewModel.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/SelectDialogWindow.h"
#include "platform/sdk/FakeAds.h"
#include "tests/game/startup/PatchFixture.h"
#include "tests/support/SntpTestServer.h"

namespace StartupTests {

/// The running game from its first scene on: the window manager, the game client, the shipped resources
/// of the build, a loopback content server with a content tree of the test's making and a loopback time
/// server. `Boot` starts the game-state machine, whose start-up state runs the real start-up sequence.
class StartupFixture : public PatchFixture {
protected:
    using StartupViewModel = Content::Startup::StartupViewModel;
    using SelectDialogWindow = Content::Common::SelectDialogWindow;

    /// The patch description that serves the running version 1.2.7 with manifest version "1".
    static constexpr const char* ServingPatchInfo =
        R"({"LastVersionStoreDownloadAvailable": false,
            "VersionInfos": [{"AppVersion": "1.2.7", "ManifestVersion": "1"}]})";

    StartupFixture();
    ~StartupFixture() override;

    /// The sample content's six tables (content/tables) by name.
    static std::map<std::string, std::string> SampleTables();
    /// Writes the patch description, and the manifest of `version` with a table bundle holding the tables
    /// (compiled; a table not given is an empty file) and the diorama message table (left out when none).
    void WriteContent(const std::map<std::string, std::string>& tables,
                      const std::optional<std::string>& messages,
                      const std::string& patchInfo = ServingPatchInfo, const std::string& version = "1");
    void WriteSampleContent() { WriteContent(SampleTables(), SampleMessages()); }
    static std::string SampleMessages();

    /// Ends the run and starts a fresh one on the same content server, as a second launch of the game
    /// would, on the same data directory or on a new one; `Boot` then starts it.
    void Relaunch(bool freshData = false);
    /// Initialises the game client (the analytics check reported `Available` unless told otherwise) and
    /// starts the game-state machine.
    void Boot(bool reportAnalytics = true);
    /// The start-up window's view model, once the start-up state has made it.
    std::shared_ptr<StartupViewModel> ViewModel() const;
    /// True once the active state is T.
    template <class T>
    bool IsActive() const {
        auto* machine = client ? client->StateMachine() : nullptr;
        auto active = machine ? machine->GetActiveStateType() : std::nullopt;
        return active && *active == std::type_index(typeid(T));
    }

    /// The shared one- or two-button dialog when it is shown, else null.
    SelectDialogWindow* ShownConfirmDialog() const;
    SelectDialogWindow* ShownConfirmCancelDialog() const;
    /// Runs until the dialog shows (bounded), and gives its message; empty when it did not show.
    std::string WaitForConfirmDialog();
    std::string WaitForConfirmCancelDialog();
    /// Clicks a button of a shown dialog (-1 confirm, -2 cancel or outside).
    static void Click(SelectDialogWindow* dialog, int result);

    /// The translation of a term, as the dialogs show it.
    static std::string Text(const L10n::LocalizedString& term) { return term.ToString(); }
    /// The analytics events sent so far, by name only.
    std::vector<std::string> EventNames() const;
    bool Sent(const std::string& eventName) const;

    Content::BrimlowGUIManager* gui = nullptr;
    Content::Game::BrimlowGameClient* client = nullptr;
    std::shared_ptr<Sdk::FakeAds> ads = std::make_shared<Sdk::FakeAds>();
    /// While set, the time server holds its answers back (until cleared or 5 s of real time).
    std::atomic<bool> holdTimeAnswers{false};
    /// While set, the time server does not answer at all.
    std::atomic<bool> silentTimeServer{false};
    std::unique_ptr<TestSupport::SntpTestServer> timeServer;

private:
    void SetUpRun();

    int runs_ = 0;

    Sdk::ScopedAdsSdk adsScope{ads};
};

}  // namespace StartupTests
