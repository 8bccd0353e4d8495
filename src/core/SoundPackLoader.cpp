/*
 * Loads the audio clips of three labels and hands them to the sound players in one delivery. Start
 * queues every load, Update polls until the last one has ended, and Deliver then sorts the clips
 * by label, folder and name. The load handles are released only after that, because Deliver reads
 * the clips through them. A component destroyed while still waiting releases its handles without
 * delivering anything.
 */
#include "core/SoundPackLoader.h"

#include "core/SoundPlayers.h"

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DecodedAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Norvik {

namespace {

const engine::Log s_log("sound");

// The folder a clip's file lies in, by its address: "sound/bgm/arvon/bgm_war" -> "arvon".
std::string_view FolderOf(std::string_view address) {
    const auto slash = address.rfind('/');
    // An address without a slash has no folder and gives an empty view. With a single slash,
    // everything before it is the folder: "hero/a" gives "hero". The result points into the
    // caller's string and must not outlive it.
    if (slash == std::string_view::npos) return {};
    const std::string_view above = address.substr(0, slash);
    const auto before = above.rfind('/');
    return before == std::string_view::npos ? above : above.substr(before + 1);
}

// The music kind of a member name ("bgm_war").
std::optional<BgmKind> MusicKindOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, BgmKind>, 5> kNames{{{"bgm_menu", BgmKind::bgm_menu},
                                                                                 {"bgm_title", BgmKind::bgm_title},
                                                                                 {"logo_into", BgmKind::logo_into},
                                                                                 {"bgm_war", BgmKind::bgm_war},
                                                                                 {"bgm_gacha", BgmKind::bgm_gacha}}};
    // The match is exact, so a clip with another spelling or case gives nullopt and is left out of
    // the music with a warning.
    for (const auto& [member, kind] : kNames)
        if (member == name) return kind;
    return std::nullopt;
}

} // namespace

void SoundPackLoader::Start() {
    auto& assets = engine::AssetSystem::Get();
    for (const char* label : {kEffectLabel, kMusicLabel, kVoiceLabel}) {
        for (const auto& location : assets.LocationsByLabel(label)) {
            // The handles are typed for audio clips, so entries of another kind under the same
            // label are passed over.
            if (location.kind != engine::AssetKind::Audio) continue;
            m_loads.push_back({location.address, label, assets.LoadAssetAsync<engine::AudioClipAsset>(location.address)});
        }
    }
}

void SoundPackLoader::Update() {
    if (m_done) return;
    // One pending load holds back the whole pack, since the players are set up once with complete
    // lists. With no loads at all the loop falls through and delivery runs on empty lists.
    for (const auto& load : m_loads)
        if (!load.handle.IsDone()) return;
    Deliver();
    ReleaseAll();
    m_done = true;
    // Ends the polling; m_done already makes a further Update do nothing.
    SetEnabled(false);
}

void SoundPackLoader::Deliver() {
    std::vector<engine::AudioClipPtr> effects, aide, hero, npc, gremlin;
    std::vector<BgmManager::Item> music;
    size_t voices = 0;
    for (const auto& load : m_loads) {
        const engine::AudioClipPtr clip = engine::DecodedClipOf(load.handle);
        if (!clip) continue;  // the asset system has logged why
        const std::string_view folder = FolderOf(load.address);
        if (load.label == kEffectLabel) {
            effects.push_back(clip);
        } else if (load.label == kMusicLabel) {
            // The kind comes from the clip's own name, the side from the folder in its address;
            // both must be known.
            const auto kind = MusicKindOf(clip->name());
            if (!kind || (folder != "arvon" && folder != "tessal")) {
                s_log.Warn("the music clip {} names no music kind and side", load.address);
                continue;
            }
            // Both sides of a kind share one item: "arvon/bgm_war" and "tessal/bgm_war" fill the
            // two clips of a single bgm_war entry, in whichever order they come. A side without a
            // clip stays null.
            auto item = std::find_if(music.begin(), music.end(), [&](const auto& i) { return i.kind == *kind; });
            if (item == music.end()) item = music.insert(music.end(), BgmManager::Item{*kind, nullptr, nullptr});
            (folder == "arvon" ? item->clipArvon : item->clipTessal) = clip;
        } else {
            std::vector<engine::AudioClipPtr>* list = folder == "hero" ? &hero : folder == "aide" ? &aide
                                                    : folder == "npc" ? &npc : folder == "gremlin" ? &gremlin : nullptr;
            if (!list) {
                s_log.Warn("the voice clip {} lies in no voice folder (hero, aide, npc, gremlin)", load.address);
                continue;
            }
            list->push_back(clip);
            ++voices;
        }
    }
    // A player that was given its clips already (a test's own, say) keeps them.
    bool rebuilt = false;
    if (auto* sfx = SfxManager::Instance(); sfx && !effects.empty() && !sfx->HasClips()) {
        sfx->Setup(std::move(effects));
        // Setup destroys the old sources and makes new ones, which is what calls for the mixer
        // pass below.
        rebuilt = true;
    }
    if (auto* bgm = BgmManager::Instance(); bgm && !music.empty() && !bgm->ClipOf(music.front().kind)) {
        bgm->Setup(std::move(music));
        rebuilt = true;
    }
    // Voice setup keeps a source that already exists, along with its volume and mute, so it does
    // not set the rebuilt flag.
    if (auto* voice = VoiceManager::Instance(); voice && voices > 0)
        voice->Setup(std::move(aide), std::move(hero), std::move(npc), std::move(gremlin));
    // New sources start at full volume and unmuted: the mixer applies the stored settings whenever it is
    // enabled, so it is enabled again over them.
    if (auto* mixer = AudioMixerController::Instance(); rebuilt && mixer && mixer->enabled()) {
        mixer->SetEnabled(false);
        mixer->SetEnabled(true);
    }
    // Counted before ReleaseAll empties the list. A clip that loaded but was turned away above for
    // its name or folder still counts as loaded.
    const auto loaded = std::count_if(m_loads.begin(), m_loads.end(), [](const auto& l) { return l.handle.Succeeded(); });
    s_log.Info("sound pack: {} clips of {} loaded", loaded, m_loads.size());
}

void SoundPackLoader::ReleaseAll() {
    // The players hold the clips themselves; the loads' references are not needed past delivery.
    engine::World* world = engine::World::Current();
    // Destruction can also lead here, so neither the world nor the asset service is taken for
    // granted; without them the handles are simply dropped.
    auto* assets = world ? world->FindService<engine::AssetSystem>() : nullptr;
    for (auto& load : m_loads)
        if (assets) assets->Release(load.handle);
    m_loads.clear();
}

void SoundPackLoader::OnDestroy() {
    if (!m_done) ReleaseAll();
}

} // namespace Norvik
