#pragma once

namespace Content::Service {

/// Sprites by atlas path and sprite name, from the built-in atlas and the bundle atlases. The game client
/// makes and registers it; its operations arrive with the sprite-atlas work.
class SpriteAtlasService {};

}  // namespace Content::Service
