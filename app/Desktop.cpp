/*
 * Opens the window, feeds SDL events to the engine's input and the touch queue, and runs the
 * game's frames. Open has to succeed first, since the other steps use window_ without checking it.
 * Run and Frame both drain the events through Handle, tick the engine loop, take a screenshot if
 * one is due and then swap. A mouse button or motion goes two ways, to the engine's mouse and
 * through pointer_ into fingers; a real touch goes straight to the finger queue, and one touch at
 * a time also drives the engine's mouse. Losing focus or being minimised lifts the held fingers
 * before the loop is paused.
 */
#include "app/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/KeyMap.h"
#include "app/SystemUrlOpener.h"
#include "game/coloring/voxel/VoxelChunkShader.h"
#include "game/diorama/DioramaNotColoredShader.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/render/WidgetCanvasPass.h"
#include "platform/render/Window.h"
#include "platform/touch/Fingers.h"
#include "platform/widgets/EventSystem.h"

namespace App {

Desktop::Desktop(const Options& options) : options_(options) {}

// The loop was handed the shared renderer too, so it is taken out there before the reference here
// is dropped. The window goes last, so that any GL clean-up the renderer does still has a context.
Desktop::~Desktop() {
    Engine::Loop::SetRenderer(nullptr);
    Engine::Application::SetUrlOpener({});
    renderer_.reset();
    window_.reset();
}

bool Desktop::Open() {
    Render::WindowOptions windowOptions;
    windowOptions.width = options_.width;
    windowOptions.height = options_.height;
    windowOptions.offscreen = options_.offscreen;
    // Android keeps its back key to itself (and leaves the app) unless asked to hand it over.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    std::string error;
    window_ = Render::Window::Open(windowOptions, error);
    if (!window_) {
        Base::Log::Error("Cannot open the window: " + error +
                         (options_.offscreen ? "" : " (without a display, try --offscreen)"));
        return false;
    }
    Base::Log::Info("Drawing with " + window_->Description() + (window_->IsOffscreen() ? ", offscreen" : ""));
    // The renderer is built for the GLSL version the window reports, so it can only be made once
    // the window is open.
    renderer_ = std::make_shared<Render::GlRenderer>(window_->GlslVersionLine());
    if (!renderer_->IsValid())
        return false;
    // Both shaders are added before the loop is given the renderer, so a failure here returns with
    // nothing installed in the loop.
    if (Base::Status added = VoxelChunkShader::AddTo(renderer_->Shaders()); !added) {
        Base::Log::Error(added.Message());
        return false;
    }
    if (Base::Status added = DioramaNotColoredShader::AddTo(renderer_->Shaders()); !added) {
        Base::Log::Error(added.Message());
        return false;
    }
    renderer_->SetCanvasPass(std::make_shared<Render::WidgetCanvasPass>());
    Engine::Loop::SetRenderer(renderer_);
    // Offscreen runs are tests and pictures: pages they open stay in the log.
    if (!window_->IsOffscreen())
        Engine::Application::SetUrlOpener(&OpenWithSystem);
    Touch::Fingers::Install();
    Touch::Fingers::SetOverUiTest(&Widgets::EventSystem::IsPointerOverUI);
    // Only a positive density is passed on; otherwise the engine keeps the one it had.
    if (float dpi = window_->Dpi(); dpi > 0.0f)
        Engine::Screen::SetDpi(dpi);
    UpdateScreenSize();
    return true;
}

// Runs at the end of Open and again on each size change. The engine and pointer_ must get the same
// drawable size, because pointer_ mirrors its second finger about the centre of that area.
void Desktop::UpdateScreenSize() {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    Engine::Screen::SetSize(w, h);
    pointer_.SetScreenSize(static_cast<float>(w), static_cast<float>(h));
}

Engine::Vector2 Desktop::MousePixels(int x, int y) const {
    // Mouse events come in window points from the top-left; the engine wants drawable pixels from the
    // bottom-left.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window_->WindowSize(ww, wh);
    window_->DrawableSize(dw, dh);
    // With a 540x960 window and a 1080x1920 drawable both scales are 2, so the point (100, 200)
    // becomes (200, 1520). A window side of zero uses a scale of 1 instead of dividing by zero.
    float sx = ww > 0 ? float(dw) / float(ww) : 1.0f;
    float sy = wh > 0 ? float(dh) / float(wh) : 1.0f;
    return Engine::Vector2(float(x) * sx, float(dh) - float(y) * sy);
}

// Keeps the two reasons for a pause apart and acts only when their combination changes. If focus
// is lost and the window is then minimised, the second call only records its flag; restoring the
// window leaves the game paused until focus returns as well.
void Desktop::SetPaused(bool focusLost, bool minimised) {
    focusLost_ = focusLost;
    minimised_ = minimised;
    bool paused = focusLost_ || minimised_;
    if (paused == paused_)
        return;
    paused_ = paused;
    // A finger held when the window goes away would never lift.
    if (paused) {
        pointer_.ReleaseAll();
        // Touches are lifted at their last recorded point, as there is no event here to give a
        // newer one.
        for (const auto& [id, position] : touches_)
            Touch::Fingers::QueueRelease(id, position);
        touches_.clear();
        // A set mouseTouch_ means HandleTouch pressed the left button on that finger's behalf, so
        // the button has to come up with it.
        if (mouseTouch_)
            Engine::Input::QueueMouseButton(0, false);
        mouseTouch_.reset();
    }
    Engine::Loop::SetPaused(paused);
}

void Desktop::Handle(const SDL_Event& event) {
    const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
    switch (event.type) {
        case SDL_QUIT:
            Engine::Application::Quit();
            break;
        // Going to the background shares the focus flag, so either a foreground event or a focus
        // gain clears it.
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, minimised_);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, minimised_);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPaused(true, minimised_);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPaused(false, minimised_);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(focusLost_, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(focusLost_, false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Ctrl goes to pointer_ before repeats are dropped; that does no harm, as
            // ModifierChanged ignores a state it already has.
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL) {
                pointer_.ModifierChanged(event.type == SDL_KEYDOWN);
            }
            if (event.key.repeat)
                break;
            Engine::KeyCode key = TranslateKey(event.key.keysym.sym);
            if (key != Engine::KeyCode::None)
                Engine::Input::QueueKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;  // touches arrive as fingers of their own
            Engine::Vector2 p = MousePixels(event.button.x, event.button.y);
            Engine::Input::SetMousePosition(p);
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // SDL numbers the middle button 2 and the right button 3, while the engine's order is
            // left 0, right 1, middle 2. Other buttons become -1 and only update the mouse
            // position.
            int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            if (button >= 0) {
                Engine::Input::QueueMouseButton(button, down);
                // Left and right held together give 0b11; letting go of the left leaves 0b10.
                // HandleTouch reads this to keep a new touch from taking over a mouse that is in
                // use.
                mouseButtons_ = down ? mouseButtons_ | (1u << button) : mouseButtons_ & ~(1u << button);
            }
            if (button == 0 || button == 1) {
                auto which = button == 0 ? PointerFingers::Button::Left : PointerFingers::Button::Right;
                if (down) {
                    pointer_.ButtonDown(which, p, ctrl);
                } else {
                    pointer_.ButtonUp(which, p);
                }
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            Engine::Vector2 p = MousePixels(event.motion.x, event.motion.y);
            Engine::Input::SetMousePosition(p);
            pointer_.Move(p);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            // The precise value keeps the fractions of a step that trackpads and fine wheels
            // report.
            pointer_.Wheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleTouch(event);
            break;
        default:
            break;
    }
}

void Desktop::HandleTouch(const SDL_Event& event) {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    // SDL gives touches as fractions of the window from its top-left, so they scale by the
    // drawable size directly and y is flipped. On a 1080x1920 drawable, (0.25, 0.25) becomes (270,
    // 1440).
    Engine::Vector2 p(event.tfinger.x * float(w), (1.0f - event.tfinger.y) * float(h));
    auto id = static_cast<std::int64_t>(event.tfinger.fingerId);
    // An empty mouseTouch_ compares unequal to any id, so this is false when no touch stands in
    // for the mouse.
    const bool isMouse = mouseTouch_ == id;
    if (event.type == SDL_FINGERDOWN) {
        Touch::Fingers::QueuePress(id, p);
        touches_[id] = p;
        // A later finger never inherits the mouse while it is down: if the first lifts and the
        // second stays, the next new touch takes the role. The position is set before the button
        // so that the press belongs to the touched point.
        if (!mouseTouch_ && mouseButtons_ == 0) {
            mouseTouch_ = id;
            Engine::Input::SetMousePosition(p);
            Engine::Input::QueueMouseButton(0, true);
        }
    } else if (event.type == SDL_FINGERMOTION) {
        Touch::Fingers::QueueMove(id, p);
        // Looking the id up, rather than indexing the map, keeps a late motion from bringing back
        // a touch that a pause has already cleared.
        if (auto it = touches_.find(id); it != touches_.end())
            it->second = p;
        if (isMouse)
            Engine::Input::SetMousePosition(p);
    } else {
        Touch::Fingers::QueueRelease(id, p);
        touches_.erase(id);
        if (isMouse) {
            Engine::Input::SetMousePosition(p);
            Engine::Input::QueueMouseButton(0, false);
            mouseTouch_.reset();
        }
    }
}

// Reads the framebuffer as it stands, so it has to run after the tick and before the swap.
bool Desktop::WriteScreenshot(const std::string& path) {
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    Render::Image image = Render::Image::ReadFramebuffer(0, 0, w, h);
    auto status = image.WritePng(path);
    if (!status) {
        Base::Log::Error("Cannot write the screenshot: " + status.Message());
        return false;
    }
    Base::Log::Info("Screenshot written to " + path);
    return true;
}

// Neither waits for the display's rate itself nor looks at whether the game has quit; the caller
// decides on both. Without a screenshot path the result is true.
bool Desktop::Frame(float dt, const std::string& screenshot) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    Engine::Loop::Tick(dt);
    // The back buffer holds the frame until the swap.
    const bool written = screenshot.empty() || WriteScreenshot(screenshot);
    window_->Swap();
    return written;
}

int Desktop::Run(const std::function<bool()>& stopRequested) {
    const double period = 1.0 / window_->RefreshRate();
    double last = Base::Clock::MonotonicSeconds();
    double deadline = last;
    bool screenshotWritten = false;
    bool screenshotFailed = false;
    // Zero frames shuts the loop down before the first pass. The default of -1 matches neither
    // this test nor the limit below, so the run goes on until something quits it.
    if (options_.frames == 0)
        Engine::Loop::Shutdown();
    for (long long frame = 1; !Engine::Loop::HasQuit(); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event);
        // The quit takes effect at the end of the frame in which it is asked for.
        if ((stopRequested && stopRequested()) || (options_.frames > 0 && frame >= options_.frames))
            Engine::Application::Quit();
        double now = Base::Clock::MonotonicSeconds();
        // The step is the measured time since the previous tick, so the first one is close to
        // zero.
        Engine::Loop::Tick(static_cast<float>(now - last));
        last = now;
        // The back buffer holds the frame until the swap.
        if (Engine::Loop::HasQuit() && !options_.screenshot.empty()) {
            screenshotWritten = WriteScreenshot(options_.screenshot);
            screenshotFailed = !screenshotWritten;
        }
        window_->Swap();
        if (!window_->SwapWaitsForDisplay()) {
            // The deadline advances by whole periods rather than from the current time, so small
            // sleep errors do not add up. With a period of 20 ms and a deadline moved to 120 ms,
            // finishing at 112 sleeps 8 ms. Finishing at 130 does not sleep but keeps 120 as the
            // base, so the next deadline is 140; finishing at 145 restarts the schedule from
            // there.
            deadline += period;
            double after = Base::Clock::MonotonicSeconds();
            if (after > deadline + period)
                deadline = after;  // fell behind: do not race to catch up
            if (deadline > after)
                std::this_thread::sleep_for(std::chrono::duration<double>(deadline - after));
        }
    }
    // A run that drew nothing only warns and still returns 0; the exit code is 1 only when writing
    // the picture failed.
    if (!options_.screenshot.empty() && !screenshotWritten && !screenshotFailed) {
        Base::Log::Warning("No frame was drawn, so no screenshot was written");
    }
    Base::Log::Info("Quit after " + std::to_string(Engine::Time::GetFrameCount()) + " frames");
    return screenshotFailed ? 1 : 0;
}

}  // namespace App
