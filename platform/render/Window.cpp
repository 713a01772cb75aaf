/*
 * Opens an SDL window with a GL context by trying desktop GL first and then GLES, as far as the
 * options allow. Each try sets the attributes, creates the window and context, and loads the GL
 * entry points; a failed try cleans up after itself and adds its reason to one error text. A plain
 * context comes first and is replaced by a multisampled one where that is wanted and works. The
 * entry points sit in a table shared through Gl(), so it has to match the context that is current.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <vector>

#include "platform/render/Gl.h"

namespace Render {
namespace {

struct Attempt {
    bool es;
    int samples;
};

struct Made {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// Must run before SDL_CreateWindow, because SDL picks the window's pixel format from these
// attributes. The reset drops what an earlier attempt left behind.
void SetAttributes(const Attempt& attempt) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        attempt.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // Gives 3.0 for GLES and 3.3 for desktop core.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attempt.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attempt.samples);
}

// Needs a current context and loaded entry points, as it reads the renderer's name. A missing name
// counts as hardware.
bool IsSoftwareRasteriser() {
    const GLubyte* renderer = Gl().GetString(GL_RENDERER);
    if (!renderer)
        return false;
    std::string name(reinterpret_cast<const char*>(renderer));
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "swrast"}) {
        if (name.find(software) != std::string::npos)
            return true;
    }
    return false;
}

// A context that is still current is only marked for deletion, so it is released first.
void Discard(SDL_Window* window, SDL_GLContext context) {
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // The hints come before the video start, since SDL chooses its driver there.
    if (options.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Mouse and touch stay apart: the front end maps each to fingers itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // The GL driver stays loaded for the life of the process: drivers do not all unload cleanly, and a
    // second window (tests, a resize to fullscreen) would load it again.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverLoaded;
    std::unique_ptr<Window> window(new Window());
    window->offscreen_ = options.offscreen;

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // Gathers the reason of every failed attempt; it reaches the caller only when no context is
    // made at all.
    std::string failures;
    // Returns an empty Made on failure, with nothing left to free. On success the new context is
    // current and the caller owns both handles.
    auto make = [&](const Attempt& attempt) -> Made {
        SetAttributes(attempt);
        SDL_Window* sdlWindow =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
        if (!sdlWindow) {
            failures += std::string(" window: ") + SDL_GetError() + ";";
            return {};
        }
        SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
        if (!context) {
            failures += std::string(attempt.es ? " GLES 3.0: " : " GL 3.3 core: ") + SDL_GetError() + ";";
            SDL_DestroyWindow(sdlWindow);
            return {};
        }
        std::string missing;
        // SDL makes a new context current, so the entry points are looked up for it here. One that
        // lacks any of them is treated like a context that could not be created.
        if (!LoadGl(&SDL_GL_GetProcAddress, missing)) {
            failures += " context lacks " + missing + ";";
            Discard(sdlWindow, context);
            return {};
        }
        return {sdlWindow, context};
    };
    // Auto skips neither pass; Desktop skips the GLES one and Es the desktop one.
    for (bool es : {false, true}) {
        if ((es && options.api == GlApi::Desktop) || (!es && options.api == GlApi::Es))
            continue;
        // A plain context first: it tells whether the rasteriser is software, where multisampling is left
        // off (and a software driver does not always free a multisampled surface it made and lost).
        Made made = make({es, 0});
        if (!made.window)
            continue;
        int samples = 0;
        // Asking for the rasteriser relies on the plain context still being current with its entry
        // points loaded.
        if (options.samples > 0 && (options.multisampleInSoftware || !IsSoftwareRasteriser())) {
            Made multisampled = make({es, options.samples});
            if (multisampled.window) {
                Discard(made.window, made.context);
                made = multisampled;
                // Releasing the plain context released the current one, the new context.
                SDL_GL_MakeCurrent(made.window, made.context);
                // The driver may grant another count than was asked for, so the actual one is read
                // back.
                SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
            } else {
                // The failed attempt may have changed the current context and the entry point
                // table, so both are set back to the plain context.
                std::string missing;
                SDL_GL_MakeCurrent(made.window, made.context);
                LoadGl(&SDL_GL_GetProcAddress, missing);
            }
        }
        window->window_ = made.window;
        window->context_ = made.context;
        window->es_ = es;
        window->samples_ = samples;
        break;
    }
    // Balances the video start above. The Window destroyed on return holds no handles, so its
    // destructor only resets the entry points.
    if (!window->window_) {
        error = "no GL 3.3 core or GLES 3.0 context:" + failures;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->versionLine_ = window->es_ ? "#version 300 es\n" : "#version 330 core\n";
    auto text = [](GLenum name) {
        const GLubyte* s = Gl().GetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    window->description_ = text(GL_RENDERER) + ", " + text(GL_VERSION);
    // Offscreen swaps never wait, so the front end paces those frames itself.
    window->vsync_ = !options.offscreen && options.vsync && SDL_GL_SetSwapInterval(1) == 0 &&
                     SDL_GL_GetSwapInterval() == 1;
    // Set explicitly, as the driver's default interval may be to wait.
    if (!options.vsync)
        SDL_GL_SetSwapInterval(0);
    return window;
}

// The entry points are cleared after the context is gone, so no pointers from it stay in the
// table.
Window::~Window() {
    if (window_)
        Discard(window_, static_cast<SDL_GLContext>(context_));
    Gl() = GlFunctions();
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

// SDL reports a negative display index on failure, which ends in 0 like a failed DPI query.
float Window::Dpi() const {
    float ddpi = 0.0f;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0)
        return 0.0f;
    return ddpi;
}

// SDL gives a refresh rate of 0 when it is unspecified, so that too falls back to 60 and callers
// can divide by the result.
int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (offscreen_ || display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 ||
        mode.refresh_rate <= 0) {
        return 60;
    }
    return mode.refresh_rate;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Render
