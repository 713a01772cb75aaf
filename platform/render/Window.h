#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Render {

/// Which GL flavour to ask for. Auto tries GL 3.3 core, then GLES 3.0.
enum class GlApi { Auto, Desktop, Es };

struct WindowOptions {
    std::string title = "Brimlow";
    int width = 540;  ///< in screen points
    int height = 960;
    bool offscreen = false;  ///< SDL's offscreen video driver: no display needed
    bool resizable = true;
    int samples = 4;  ///< multisampling; falls back to none when the context refuses it
    /// Multisampling costs a software rasteriser about a third of its frame, so it is left off there.
    bool multisampleInSoftware = false;
    bool vsync = true;
    GlApi api = GlApi::Auto;
};

/// An SDL window (or offscreen surface) with its current GL context and the GL entry points loaded. The
/// shaders are written once in GLSL ES 3.00 style; `GlslVersionLine` is the line that makes them compile on
/// the context that was made.
class Window {
public:
    /// Opens the window; null with the reason when no context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    bool IsEs() const { return es_; }
    const std::string& GlslVersionLine() const { return versionLine_; }
    /// Renderer and version of the context, for the log.
    const std::string& Description() const { return description_; }
    bool IsOffscreen() const { return offscreen_; }
    int Samples() const { return samples_; }

    /// The drawable in pixels (larger than the window on high-density displays).
    void DrawableSize(int& width, int& height) const;
    /// The window in screen points, as mouse events report them.
    void WindowSize(int& width, int& height) const;
    /// Dots per inch of the window's display, 0 when unknown.
    float Dpi() const;
    /// The display's refresh rate in Hz; 60 when unknown (offscreen).
    int RefreshRate() const;
    /// True when swaps wait for the display (never offscreen).
    bool SwapWaitsForDisplay() const { return vsync_; }

    void Swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    bool offscreen_ = false;
    bool vsync_ = false;
    int samples_ = 0;
    std::string versionLine_;
    std::string description_;
};

}  // namespace Render
