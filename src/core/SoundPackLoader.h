#pragma once
// The sound pack's clips for the sound players of the persistent scene, loaded through the asset system.
#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Norvik {

// Gives the three players the sound pack's clips once they have loaded: the effects (label "Sfx", named
// like their kinds), the music (label "Bgm", "<folder>/<arvon|tessal>/<kind name>") and the spoken lines
// (label "Voice", "<folder>/<hero|aide|npc|gremlin>/<voice file>"). A clip that fails to load is left out
// (logged) and its sound stays silent. The players' sources are made anew for the clips, so the stored
// sound settings are applied to them again.
class SoundPackLoader : public engine::Behaviour {
public:
    static constexpr const char* kEffectLabel = "Sfx";
    static constexpr const char* kMusicLabel = "Bgm";
    static constexpr const char* kVoiceLabel = "Voice";

    // True once every load has ended and the players have their clips.
    bool IsDone() const { return m_done; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Load {
        std::string address;
        std::string label;
        engine::AssetHandle<engine::AudioClipAsset> handle;
    };
    void Deliver();
    void ReleaseAll();

    std::vector<Load> m_loads;
    bool m_done = false;
};

} // namespace Norvik
