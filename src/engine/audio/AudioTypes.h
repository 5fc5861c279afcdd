#pragma once

namespace engine {

/// Lets content name the components and assets of sound.
void RegisterAudioTypes();

} // namespace engine
