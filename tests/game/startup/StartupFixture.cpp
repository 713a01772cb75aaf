/*
 * Runs the game's start-up inside a test, against a loopback content server and a local time
 * server, with the test playing the part of the player. The constructor starts the time server and
 * prepares the first run; a test then writes content, calls Boot, steps frames until a dialog
 * shows and answers it with Click. Relaunch clears the global state and prepares another run,
 * while both servers stay up. Between preparing a run and Boot there is no client.
 */
#include "tests/game/startup/StartupFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/core/states/IStartupWindow.h"
#include "game/core/states/StartupGameState.h"
#include "game/data/Table.h"
#include "game/data/TableDataManager.h"
#include "platform/base/Files.h"
#include "platform/base/ResetRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Settings.h"
#include "platform/mvvm/ApplicationContext.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "tools/contentpack/TableCompiler.h"

namespace StartupTests {
namespace {

// A file that cannot be read marks the test as failed but does not stop it; the caller goes on
// with an empty text.
std::string ReadSource(const std::filesystem::path& relative) {
    auto text = Base::Files::ReadText(TestSupport::SourceDir() / relative);
    EXPECT_TRUE(text) << relative;
    return text ? *text : std::string();
}

}  // namespace

StartupFixture::StartupFixture() {
    StartupViewModel::Install();
    timeServer = std::make_unique<TestSupport::SntpTestServer>(
        [this](const std::vector<std::uint8_t>&) -> std::optional<std::vector<std::uint8_t>> {
            // The handler can hold an answer back for as long as a test wants, polling every
            // millisecond. The limit of five seconds keeps a test that never releases it from
            // blocking the server for good.
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (holdTimeAnswers && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Read after the hold, so a test can still decide during the wait that the request
            // gets no answer.
            if (silentTimeServer)
                return std::nullopt;
            // 2026-01-01 00:00:00 UTC in seconds since 1900.
            return TestSupport::SntpTestServer::MakeAnswer(3976300800u, 0);
        });
    // Comes last because the settings written there need the port of the time server.
    SetUpRun();
}

// Prepares everything a run needs before Boot, for the constructor and for each Relaunch.
void StartupFixture::SetUpRun() {
    // The build's resources: the window templates, the built-in atlas, the sounds and the settings.
    Engine::Resources::SetRoot(TestSupport::BuildDir() / "app" / "resources");
    // The overrides follow the reload: done the other way round, reloading could bring back the
    // build's own addresses and the run would leave the loopback servers.
    Engine::Settings::Reload();
    Engine::Settings::Set("BaseCdnUri", server.BaseUrl() + "/Brimlow");
    Engine::Settings::Set("ntpHost", "127.0.0.1");
    Engine::Settings::Set("ntpPort", std::to_string(timeServer->Port()));
    // The patch descriptions in the tests are built around this version; changing it changes which
    // of them offer, require or refuse an update.
    Engine::Application::SetVersion("1.2.7");

    auto* root = Engine::GameObject::Create("GUI", nullptr, Engine::GameObject::TransformKind::Rect);
    root->AddComponent<Widgets::Canvas>();
    root->AddComponent<Widgets::CanvasScaler>();
    gui = root->AddComponent<Content::BrimlowGUIManager>();
    // Cleared so that nothing uses the client of the run before; Boot sets it again.
    client = nullptr;
}

// Without freshData the next run finds the saves and downloads of the last one, as after a normal
// restart. With it, the counter gives run-1, run-2 and so on, so no directory is used twice in a
// test.
void StartupFixture::Relaunch(bool freshData) {
    // Worked out before the resets, so that the current directory can be carried over into the new
    // run.
    const std::filesystem::path data = freshData ? dataDir.Path() / ("run-" + std::to_string(++runs_))
                                                 : Engine::Application::PersistentDataPath();
    // The loop ends first, so that the old run is over before the shared state it worked with is
    // cleared.
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    Table::ClearForTests();
    Mvvm::ApplicationContext::GetApplicationContext().GetContainer().Clear();
    Engine::Loop::SetRenderer(nullptr);
    Engine::Application::SetPersistentDataPath(data);
    // Sent and EventNames then tell only of events from the new run.
    analytics->Clear();
    Engine::Application::Reset();
    SetUpRun();
}

StartupFixture::~StartupFixture() {
    // Lets a held time answer go at once, so teardown need not sit out the five-second limit.
    holdTimeAnswers = false;
    // The run ends before the servers do, so no transfer is left waiting on them.
    Engine::Loop::Reset();
    Base::ResetRegistry::ResetAll();
    // The factory is global; left in place, it would reach into whatever test runs next.
    Content::Startup::IStartupViewModel::SetFactory({});
}

// Keyed by table name, with the text of the matching source file: DioramaTable comes from
// content/tables/DioramaTable.json.
std::map<std::string, std::string> StartupFixture::SampleTables() {
    std::map<std::string, std::string> tables;
    for (std::string_view name : ContentPack::TableCompiler::TableNames())
        tables[std::string(name)] =
            ReadSource(std::filesystem::path("content/tables") / (std::string(name) + ".json"));
    return tables;
}

std::string StartupFixture::SampleMessages() {
    return ReadSource("content/tables/LocalizationTable/BrimlowDioramaStringTable.txt");
}

// A table absent from the map is still shipped, as an asset without bytes, whereas absent messages
// leave their asset out altogether. The version must match the ManifestVersion named in patchInfo;
// nothing here checks that.
void StartupFixture::WriteContent(const std::map<std::string, std::string>& tables,
                                  const std::optional<std::string>& messages, const std::string& patchInfo,
                                  const std::string& version) {
    std::vector<ContentPack::BundleAsset> assets;
    for (std::string_view name : ContentPack::TableCompiler::TableNames()) {
        std::vector<std::uint8_t> bytes;
        if (auto source = tables.find(std::string(name)); source != tables.end()) {
            std::string error;
            auto compiled = ContentPack::TableCompiler::Compile(name, source->second, error);
            // A table that does not compile ends only this function, before the manifest and the
            // patch description are written; the calling test carries on.
            ASSERT_TRUE(compiled) << error;
            bytes = compiled->bytes;
        }
        assets.push_back({Content::TableDataManager::TableAssetPath(name), std::move(bytes)});
    }
    if (messages) {
        assets.push_back({"DynamicAssets/Bundle000_Table/LocalizationTable/BrimlowDioramaStringTable.txt",
                          Bytes(*messages)});
    }
    WriteManifest(version, {AddBundle(version, "table", std::move(assets))});
    WritePatchInfo(patchInfo);
}

// The dependency check is answered after Initialize and before the first state starts. Passing
// false leaves it unanswered, for tests that report it later or not at all.
void StartupFixture::Boot(bool reportAnalytics) {
    client = Content::Game::BrimlowGameClient::Instance().Get();
    client->Initialize();
    if (reportAnalytics)
        analytics->ReportDependencyCheck(Sdk::DependencyStatus::Available);
    client->StartGameState();
}

// Null before Boot, and also when the start-up window is gone or holds a view model of another
// type, so callers can poll it while frames run.
std::shared_ptr<StartupFixture::StartupViewModel> StartupFixture::ViewModel() const {
    auto* machine = client ? client->StateMachine() : nullptr;
    if (!machine)
        return nullptr;
    auto* state = machine->GetState<Content::GameState::StartupGameState>();
    auto* window = dynamic_cast<Content::Startup::IStartupWindow*>(state->startupWindow.Get());
    return window ? std::dynamic_pointer_cast<StartupViewModel>(window->ViewModel()) : nullptr;
}

// Finding the window is not enough: one that exists but is hidden counts as not shown.
StartupFixture::SelectDialogWindow* StartupFixture::ShownConfirmDialog() const {
    auto* dialog = dynamic_cast<SelectDialogWindow*>(
        gui->GetWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_ConfirmDialogWindow));
    return dialog && dialog->Visibility() ? dialog : nullptr;
}

StartupFixture::SelectDialogWindow* StartupFixture::ShownConfirmCancelDialog() const {
    auto* dialog = dynamic_cast<SelectDialogWindow*>(
        gui->GetWindowByTemplateName(Content::BrimlowGUIManager::TemplatePath_ConfirmCancelDialogWindow));
    return dialog && dialog->Visibility() ? dialog : nullptr;
}

// On a timeout the message comes back empty and no failure is recorded here; that is left to the
// caller's comparison. After a successful wait no frame runs before the second lookup, so the
// dialog is still there.
std::string StartupFixture::WaitForConfirmDialog() {
    if (!RunUntil([&] { return ShownConfirmDialog() != nullptr; }))
        return {};
    return ShownConfirmDialog()->ViewModel()->Message();
}

std::string StartupFixture::WaitForConfirmCancelDialog() {
    if (!RunUntil([&] { return ShownConfirmCancelDialog() != nullptr; }))
        return {};
    return ShownConfirmCancelDialog()->ViewModel()->Message();
}

// Calls the window's own click handler with the button's result: in the two-button dialog -1
// confirms and -2 cancels.
void StartupFixture::Click(SelectDialogWindow* dialog, int result) {
    ASSERT_TRUE(dialog);
    dialog->Button_OnClick(result);
}

std::vector<std::string> StartupFixture::EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics->Events())
        names.push_back(event.name);
    return names;
}

// Needs the exact name and looks at everything recorded since the last clear, whatever the order.
bool StartupFixture::Sent(const std::string& eventName) const {
    for (const auto& event : analytics->Events()) {
        if (event.name == eventName)
            return true;
    }
    return false;
}

}  // namespace StartupTests
