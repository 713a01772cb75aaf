/*
 * Plays the game from boot to the lobby's download window as a player would, and saves four
 * pictures on the way. The steps run in a fixed order: each ends with the click that leaves its
 * screen, and the next begins by waiting for the screen that click leads to. Waiting goes through
 * RunUntil, which runs the frame loop until a condition holds or its frames are used up, and
 * widgets are clicked through ClickOn, which first waits until they are uncovered. The first wait
 * or click that fails ends the tour with a message naming what was missed.
 */
#include "tools/tour/Tour.h"

#include <chrono>
#include <thread>
#include <typeindex>
#include <vector>

#include "app/Desktop.h"
#include "app/GameLaunch.h"
#include "game/coloring/ColorPaletteCellView.h"
#include "game/coloring/ColoringCompleteView.h"
#include "game/coloring/ColoringGameState.h"
#include "game/coloring/ColoringPlayViewModel.h"
#include "game/coloring/ColoringShareView.h"
#include "game/coloring/ColoringViewModel.h"
#include "game/coloring/ColoringWindow.h"
#include "game/coloring/voxel/VoxelColoringObject.h"
#include "game/core/BrimlowGameClient.h"
#include "game/data/ColoringObjectGameData.h"
#include "game/data/DioramaGameData.h"
#include "game/data/TutorialGameData.h"
#include "game/diorama/DioramaPlayGameState.h"
#include "game/diorama/DioramaPlayMainView.h"
#include "game/diorama/DioramaPlayObjectCellView.h"
#include "game/lobby/DioramaDownloadWindow.h"
#include "game/lobby/DioramaRowCellView.h"
#include "game/lobby/LobbyGameState.h"
#include "game/startup/StartupWindow.h"
#include "game/ui/BrimlowGUIManager.h"
#include "game/ui/LoadingWindow.h"
#include "game/ui/TutorialToolTipColoringWindow.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Screen.h"
#include "platform/render/Image.h"
#include "platform/touch/TouchInput.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RecyclingListView.h"

namespace Tour {
namespace {

using Engine::Vector2;

// Frame counts in this tour convert by this step: 60 frames are one second, 1200 are twenty.
constexpr float FrameSeconds = 1.0f / 60.0f;
/// The longest any one screen change may take at the fixed step, the start-up's waits included.
constexpr int ScreenChangeFrames = 1200;
constexpr std::int32_t DownloadDiorama = 100034;

Content::Game::BrimlowGameClient* Client() {
    return Content::Game::BrimlowGameClient::Instance().Get();
}

// Null while there is no client, so conditions polled during the boot can ask for it at any time.
Content::BrimlowGUIManager* Gui() {
    auto* client = Client();
    return client ? client->GUIManager().Get() : nullptr;
}

// Gives the first T below the GUI manager, or null when there is no GUI or no T yet. Waits call it
// again on each frame, since windows come and go between frames.
template <class T>
T* Shown() {
    auto* gui = Gui();
    if (!gui)
        return nullptr;
    auto found = gui->GetComponentsInChildren<T>();
    return found.empty() ? nullptr : found.front();
}

/// The screen's state is active and neither the start-up window nor the loading cover hides it.
template <class State>
bool Settled() {
    auto* client = Client();
    auto* machine = client ? client->StateMachine() : nullptr;
    // Compares exact types, so a state derived from State does not count.
    if (!machine || machine->GetActiveStateType() != std::type_index(typeid(State)))
        return false;
    auto* gui = Gui();
    if (!gui)
        return false;
    for (auto* startup : gui->GetComponentsInChildren<Content::Startup::StartupWindow>()) {
        if (startup->Visibility())
            return false;
    }
    // A cover that does not exist counts as lifted.
    auto* cover = gui->ForgroundWindowContainer()->Find<Content::Common::LoadingWindow>();
    return !cover || !cover->Visibility();
}

// Accepts null as "not shown", so a wait can pass a widget that has not been made yet.
bool IsShown(const Engine::Component* widget) {
    return widget && widget->GetGameObject()->ActiveInHierarchy();
}

Base::Status Missed(const std::string& screen) {
    return Base::Status::Fail("the game did not reach " + screen);
}

}  // namespace

Tour::Tour(Config config) : config_(std::move(config)) {}

// Closes the desktop before the other members are destroyed, whatever order they are declared in.
Tour::~Tour() {
    desktop_.reset();
}

// The order is part of the tour: the diorama's notice appears for the object coloured just before,
// and the lobby is reached by the diorama's back button.
Base::Status Tour::Run() {
    if (Base::Status started = Start(); !started)
        return started;
    if (Base::Status step = ColourTheTutorialObject(); !step)
        return step;
    if (Base::Status step = FinishTheObjectInItsDiorama(); !step)
        return step;
    return OpenTheDownloadWindow();
}

Base::Status Tour::Start() {
    App::Options options;
    options.offscreen = true;
    options.width = config_.width;
    options.height = config_.height;
    options.dataDir = config_.dataDir.string();
    // Prepare returns a value when it refuses, the reverse of a Status, so a filled result is the
    // failure.
    if (auto refused = App::GameLaunch::Prepare(options))
        return Base::Status::Fail(refused->message);
    desktop_ = std::make_unique<App::Desktop>(options);
    if (!desktop_->Open())
        return Base::Status::Fail("cannot open the offscreen window");
    // Read after the window has opened, and handed to the pointer before the first click, because
    // clicks are given in screen pixels.
    int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    pointer_.SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    if (!App::GameLaunch::Boot(options))
        return Base::Status::Fail("no boot scene to start from");
    return Base::Status::Ok();
}

Base::Status Tour::ColourTheTutorialObject() {
    using Content::DioramaPlay::DioramaPlayObjectCellView;
    if (!RunUntil(Settled<Content::GameState::DioramaPlayGameState>, ScreenChangeFrames))
        return Missed("the tutorial diorama");
    // The tutorial's own target is looked up by id, so the tour does not depend on where its cell
    // stands in the list.
    const std::int32_t target = Content::GameData::TutorialGameData::TutorialTargetColoringObjectId;
    DioramaPlayObjectCellView* cell = nullptr;
    // The result is dropped because `cell` tells the same: it stays null when no match turns up
    // within 120 frames, two seconds.
    RunUntil(
        [&] {
            for (auto* candidate : Gui()->GetComponentsInChildren<DioramaPlayObjectCellView>()) {
                if (candidate->ColoringObjectGameData() &&
                    candidate->ColoringObjectGameData()->Id() == target)
                    cell = candidate;
            }
            return cell != nullptr;
        },
        120);
    if (!cell)
        return Missed("the tutorial object's cell");
    if (Base::Status clicked = ClickOn(cell->Button.Get(), "the tutorial object's cell"); !clicked)
        return clicked;

    using Content::Coloring::ColoringWindow;
    if (!RunUntil(Settled<Content::GameState::ColoringGameState>, ScreenChangeFrames))
        return Missed("the colouring screen");
    // The first visit explains colouring in a few pages; the player reads them to the end.
    if (RunUntil([] { return Shown<Content::Tutorial::TutorialToolTipColoringWindow>() != nullptr; }, 60)) {
        // Reached when the tooltip shows up within a second; without it the tour goes straight on
        // to colouring.
        auto* tip = Shown<Content::Tutorial::TutorialToolTipColoringWindow>();
        // Ten pages are the limit. If the last button has still not appeared by then, the ClickOn
        // after the loop reports it as not on the screen.
        for (int page = 0; page < 10 && !IsShown(tip->CompleteBtn.Get()); ++page) {
            if (Base::Status clicked = ClickOn(tip->NextBtn.Get(), "the tooltip's next page"); !clicked)
                return clicked;
            // Half a second for the next page to come before its buttons are looked at.
            Tick(30);
        }
        if (Base::Status clicked = ClickOn(tip->CompleteBtn.Get(), "the tooltip's last button"); !clicked)
            return clicked;
        if (!RunUntil([] { return Shown<Content::Tutorial::TutorialToolTipColoringWindow>() == nullptr; },
                      120))
            return Missed("the end of the colouring tooltip");
    }

    auto* window = Gui()->MainWindowContainer()->Find<ColoringWindow>();
    auto& model = *window->ViewModel();
    auto& play = *model.ColoringPlayViewModel();
    VoxelColoringObject* voxels = model.TargetVoxelColoringObject();
    if (!voxels)
        return Missed("the tutorial object's voxels");
    // Colour by colour, voxel by voxel: the hint's camera move puts the next voxel to colour at the centre
    // of the view, and a click there paints it; a finished colour hands over to the next one by itself.
    for (auto* paletteCell : window->GetComponentsInChildren<Content::Coloring::ColorPaletteCellView>()) {
        // Cells without a palette state are passed over; index 0 is where the colouring starts.
        if (paletteCell->ColorPaletteState() && paletteCell->ColorPaletteState()->PaletteIndex() == 0) {
            if (Base::Status clicked = ClickOn(paletteCell, "the first colour"); !clicked)
                return clicked;
        }
    }
    // The click point stays the same throughout; it is the camera that moves from voxel to voxel.
    const Vector2 centre(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f);
    const std::size_t voxelCount = voxels->GetVoxelColoringStructure()->voxels.size();
    // Asks for the next uncoloured voxel on every round, so one whose click did not paint it is
    // still a candidate and can be tried again. The loop ends when none is left.
    for (std::size_t clicks = 0; const auto* next = play.GetNextNotColoredVoxel(); ++clicks) {
        // Allows about two clicks for each voxel. With 100 voxels the tour gives up once 201
        // clicks have left something uncoloured, instead of looping forever.
        if (clicks > 2 * voxelCount)
            return Base::Status::Fail("clicks at the centre of the view do not colour the tutorial object");
        const Engine::Mesh& mesh = *voxels->GetMesh(next->chunkIndex);
        // The normal at the voxel's first mesh vertex gives the camera a face of the voxel to look
        // at.
        const Engine::Vector3 normal = mesh.Normals()[next->meshVertexStartIndices[0]];
        // The condition that follows is tested before any frame runs, so the click goes out at
        // once if touch input is already enabled, and otherwise as soon as the move hands it back.
        model.CameraFocusToVoxel(voxels->GetWorldPositionAtVoxel(*next), normal, 0.05f, 0.05f);
        if (!RunUntil([] { return Touch::TouchInput::Find()->IsEnabled(); }, 60))
            return Missed("the end of the camera's move to the next voxel");
        Click(centre);
    }
    if (!RunUntil([&] { return IsShown(window->coloringCompleteView.Get()); }, 120))
        return Missed("the colouring completion");
    // Gives the completion view 45 frames, three quarters of a second, before its picture is
    // taken.
    Tick(45);
    if (Base::Status written = Picture("completion"); !written)
        return written;
    if (!RunUntil([&] { return IsShown(window->coloringCompleteView->shareButton.Get()); }, 600))
        return Missed("the completion's share button");
    if (Base::Status clicked = ClickOn(window->coloringCompleteView->shareButton.Get(), "the share button");
        !clicked)
        return clicked;
    // Belongs to the view the share button opens, so it is waited for before the picture and
    // clicked after it.
    Widgets::Button* back = window->coloringShareView->backButton.Get();
    if (!RunUntil([&] { return IsShown(back); }, 300))
        return Missed("the finished object's view");
    Tick(30);
    if (Base::Status written = Picture("finished"); !written)
        return written;
    // Leads back to the diorama, which the next step waits for.
    return ClickOn(back, "the finished object's back button");
}

Base::Status Tour::FinishTheObjectInItsDiorama() {
    using Content::DioramaPlay::DioramaPlayMainView;
    if (!RunUntil(Settled<Content::GameState::DioramaPlayGameState>, ScreenChangeFrames))
        return Missed("the tutorial diorama again");
    // Set inside the wait and looked up afresh on each frame, so after success it points to the
    // view that passed the test.
    DioramaPlayMainView* view = nullptr;
    if (!RunUntil(
            [&] {
                view = Shown<DioramaPlayMainView>();
                // The tests run left to right: the list must be known to hold an entry before its
                // front is read.
                return view && !view->ColoringTargetInfos().empty() &&
                       IsShown(view->ColoringTargetInfos().front().coloringTargetNoticeButton.Get());
            },
            600))
        return Missed("the finished object's notice");
    if (Base::Status clicked =
            ClickOn(view->ColoringTargetInfos().front().coloringTargetNoticeButton.Get(), "the notice");
        !clicked)
        return clicked;
    // The object's completion sequence ends with the tutorial, which shows the way back to the lobby.
    if (!RunUntil([&] { return IsShown(view->backButton.Get()); }, 1800))
        return Missed("the end of the object's completion sequence");
    // Four more seconds after the back button appears, before the diorama's picture is taken.
    Tick(240);
    if (Base::Status written = Picture("revived"); !written)
        return written;
    return ClickOn(view->backButton.Get(), "the diorama's back button");
}

Base::Status Tour::OpenTheDownloadWindow() {
    using Content::Lobby::DioramaRowCellView;
    if (!RunUntil(Settled<Content::GameState::LobbyGameState>, ScreenChangeFrames))
        return Missed("the lobby");
    DioramaRowCellView* cell = nullptr;
    // As with the tutorial's cell, the wait's result is dropped and `cell` is tested instead.
    RunUntil(
        [&] {
            for (auto* candidate : Gui()->GetComponentsInChildren<DioramaRowCellView>()) {
                if (candidate->DioramaGameData() && candidate->DioramaGameData()->Id() == DownloadDiorama)
                    cell = candidate;
            }
            return cell != nullptr;
        },
        120);
    if (!cell)
        return Missed("the lobby's cell of diorama " + std::to_string(DownloadDiorama));
    // The cell takes no tap before its thumbnail has come.
    if (!RunUntil([&] { return cell->DioramaGameData()->ThumbnailSprite().Value() != nullptr; }, 300))
        return Base::Status::Fail("the thumbnail of diorama " + std::to_string(DownloadDiorama) +
                                  " never came, so its cell takes no tap");
    if (Base::Status clicked = ClickOn(cell->CellButton.Get(), "the diorama's cell"); !clicked)
        return clicked;
    // Shown gives null until the window exists, which IsShown takes as not shown.
    if (!RunUntil([] { return IsShown(Shown<Content::Common::DioramaDownloadWindow>()); }, 300))
        return Missed("the download window");
    Tick(30);
    return Picture("download");
}

void Tour::Tick(int frames) {
    // Frames keep to the clock, as on a display: loading and the start-up's waits run on threads and timers
    // that a faster step would outrun.
    for (int i = 0; i < frames; ++i) {
        Engine::Loop::Tick(FrameSeconds);
        // The deadline advances by a fixed step and not from the time of waking, so small
        // oversleeps do not add up. A frame that takes 5 ms is followed by a sleep of about 11.7
        // ms.
        nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(FrameSeconds));
        const auto now = std::chrono::steady_clock::now();
        // Without this, a 200 ms stall could be followed by about eleven frames run back to back.
        if (nextFrame_ < now)
            nextFrame_ = now;  // fell behind: do not race to catch up
        std::this_thread::sleep_until(nextFrame_);
    }
}

// Tests before the first frame, so a condition that already holds costs no time, and once more
// after the last, so a change made by that frame still counts. With 120 frames the condition is
// tested up to 121 times.
bool Tour::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        Tick();
    }
    return done();
}

// Press and release each get a frame of their own, so the game sees the button held before it is
// let go. Both the engine's mouse state and the touch pointer are fed, and they have to agree on
// position and order.
void Tour::Click(Vector2 at) {
    Engine::Input::SetMousePosition(at);
    Engine::Input::QueueMouseButton(0, true);
    pointer_.ButtonDown(App::PointerFingers::Button::Left, at, false);
    Tick();
    Engine::Input::QueueMouseButton(0, false);
    pointer_.ButtonUp(App::PointerFingers::Button::Left, at);
    Tick();
}

Base::Status Tour::ClickOn(const Engine::Component* widget, const std::string& what) {
    if (!IsShown(widget))
        return Base::Status::Fail(what + " is not on the screen");
    // The widget's own graphic is preferred; a widget without one is clicked through a graphic
    // below it.
    const auto* graphic = widget->GetComponent<Widgets::Graphic>();
    if (!graphic)
        graphic = widget->GetComponentInChildren<Widgets::Graphic>();
    if (!graphic)
        return Base::Status::Fail(what + " has no picture to click");
    Vector2 corners[4];
    graphic->GetScreenCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const Vector2 at = (corners[0] + corners[2]) * 0.5f;
    // A player clicks what they see: wait while a window or a cover still lies over it.
    const Engine::Transform* target = widget->GetGameObject()->GetTransform();
    const bool onTop = RunUntil(
        [&] {
            // The front hit need not be the widget itself; something below it in the hierarchy,
            // such as a label on a button, receives the click for it. No hit at all counts as
            // covered.
            auto hits = Widgets::EventSystem::RaycastAll(at);
            return !hits.empty() && hits.front().gameObject->GetTransform()->IsChildOf(target);
        },
        ScreenChangeFrames);
    if (!onTop)
        return Base::Status::Fail(what + " stays covered");
    Click(at);
    return Base::Status::Ok();
}

// Reads back what the last frame left in the framebuffer, so callers run their frames first. The
// name becomes the file's name in the picture folder.
Base::Status Tour::Picture(const std::string& name) {
    Render::Image image =
        Render::Image::ReadFramebuffer(0, 0, Engine::Screen::Width(), Engine::Screen::Height());
    return image.WritePng(config_.pictureDir / (name + ".png"));
}

}  // namespace Tour
