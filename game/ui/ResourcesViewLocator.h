#pragma once

namespace Content {

/// The view-locator service the game client registers; its template loading and cache arrive with the
/// window manager work.
class ResourcesViewLocator {};

}  // namespace Content
