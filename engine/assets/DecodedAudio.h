#pragma once
// The clip to play of a loaded sound asset. The asset system decodes a sound's samples when it reads the
// file and keeps the clip beside the asset for as long as the asset lives, so every handle of an address
// plays the same clip.
#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// The clip of a load that has succeeded: with samples for a PCM or float WAV file, of the asset's length
// only for other encodings and clip documents. Null while the load runs or when it failed.
AudioClipPtr DecodedClipOf(const AssetHandle<AudioClipAsset>& handle);

} // namespace engine
