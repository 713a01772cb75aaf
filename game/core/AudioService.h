#pragma once

namespace Content::Service {

/// Music and sound effects by audio id over the audio toolkit. The game client makes and registers it;
/// its operations arrive with the audio work.
class AudioService {};

}  // namespace Content::Service
