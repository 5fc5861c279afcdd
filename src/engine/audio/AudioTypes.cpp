/*
 * Makes the clip known as an asset type, and the listener and source as component types.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes() {
    RegisterAssets<AudioClip>();
    RegisterComponents<AudioListener, AudioSource>();
}

} // namespace engine
