/*
 * Parses a JSON skeleton descriptor into shared, read-only data and keeps the live pose built from
 * it. FromJson reads bones, slots, skins, events and animations in that order, because later
 * sections look up names from earlier ones. A Skeleton holds on to the data and adds its own
 * bones, slots and skin. After local positions change, UpdateWorldTransform has to run before
 * world positions are read.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace json = boost::json;

namespace {

const Log& AnimLog() {
    static const Log log("anim");
    return log;
}

// A number member as a double; nullopt for anything else.
std::optional<double> NumberOf(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    const json::value& v = it->value();
    if (v.is_double()) return v.get_double();
    if (v.is_int64()) return static_cast<double>(v.get_int64());
    if (v.is_uint64()) return static_cast<double>(v.get_uint64());
    return std::nullopt;
}

// A number member; anything else, or a number beyond the float range (whose conversion is undefined),
// reads as `fallback`.
float Number(const json::object& o, std::string_view key, float fallback = 0) {
    auto d = NumberOf(o, key);
    // Tested as a double before the cast: 1e39 is finite yet too large for a float, so it reads as
    // the fallback.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > static_cast<double>(std::numeric_limits<float>::max())) return fallback;
    return static_cast<float>(*d);
}

// A number member cut to a whole number within the int range, or `fallback`.
int WholeNumber(const json::object& o, std::string_view key, int fallback = 0) {
    auto d = NumberOf(o, key);
    // The bounds lie one outside the int range because the cast drops the fraction: 2147483647.5
    // still fits and gives 2147483647. The negated tests also turn away NaN.
    if (!d || !(*d > static_cast<double>(std::numeric_limits<int>::min()) - 1) ||
        !(*d < static_cast<double>(std::numeric_limits<int>::max()) + 1))
        return fallback;
    return static_cast<int>(*d);
}

std::string Text(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    if (it == o.end() || !it->value().is_string()) return {};
    return std::string(it->value().get_string());
}

const json::object* ObjectAt(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    return it != o.end() && it->value().is_object() ? &it->value().get_object() : nullptr;
}

const json::array* ArrayAt(const json::object& o, std::string_view key) {
    auto it = o.find(key);
    return it != o.end() && it->value().is_array() ? &it->value().get_array() : nullptr;
}

// Logs before the message is moved into `error`, which may be null. FromJson joins the call to its
// null return with the comma operator.
bool Fail(std::string* error, std::string message) {
    AnimLog().Error("skeleton descriptor: {}", message);
    if (error) *error = std::move(message);
    return false;
}

} // namespace

// Returns null at the first structural error and drops what was read so far. Entries of the wrong
// type among slots, skins and keys are skipped instead, and unusable numbers fall back to
// defaults.
std::shared_ptr<const SkeletonData> SkeletonData::FromJson(std::string_view text, std::string* error) {
    boost::system::error_code ec;
    json::value root = json::parse(text, ec);
    if (ec) return Fail(error, "not JSON: " + ec.message()), nullptr;
    if (!root.is_object()) return Fail(error, "the top level is not an object"), nullptr;
    const json::object& top = root.get_object();

    auto data = std::make_shared<SkeletonData>();
    data->m_name = Text(top, "name");
    data->m_defaultMix = std::max(0.0f, Number(top, "defaultMix"));
    if (const auto* info = ObjectAt(top, "skeleton"))
        data->m_size = {std::max(0.0f, Number(*info, "width")), std::max(0.0f, Number(*info, "height"))};

    if (const auto* bones = ArrayAt(top, "bones")) {
        for (const auto& b : *bones) {
            if (!b.is_object()) return Fail(error, "a bone is not an object"), nullptr;
            const auto& bo = b.get_object();
            BoneData bone{Text(bo, "name"), -1, Number(bo, "x"), Number(bo, "y")};
            if (bone.Name.empty()) return Fail(error, "a bone has no name"), nullptr;
            std::string parent = Text(bo, "parent");
            if (!parent.empty()) {
                // Searches only the bones read so far, so a parent must come before its children
                // in the descriptor. That rules out cycles and lets the Skeleton constructor and
                // UpdateWorldTransform work in a single pass.
                bone.Parent = data->FindBoneIndex(parent);
                if (bone.Parent < 0) return Fail(error, "bone " + bone.Name + " names an unknown parent " + parent), nullptr;
            }
            data->m_bones.push_back(std::move(bone));
        }
    }
    if (const auto* slots = ArrayAt(top, "slots")) {
        for (const auto& s : *slots) {
            if (!s.is_object()) continue;
            const auto& so = s.get_object();
            int bone = data->FindBoneIndex(Text(so, "bone"));
            // A slot whose bone is unknown hangs on bone 0: FindBoneIndex gives -1 and max makes
            // it 0.
            data->m_slots.push_back(SlotData{Text(so, "name"), std::max(0, bone), Text(so, "attachment")});
        }
    }
    if (const auto* skins = ArrayAt(top, "skins")) {
        for (const auto& s : *skins) {
            if (s.is_string()) data->m_skins.emplace_back(s.get_string());
        }
    }
    // Read before the animations, whose keys keep a pointer to their EventData; adding events
    // later could move the list's elements and leave those pointers dangling.
    if (const auto* events = ObjectAt(top, "events")) {
        for (const auto& [name, v] : *events) {
            EventData e;
            e.Name = std::string(name);
            if (v.is_object()) {
                e.Int = WholeNumber(v.get_object(), "int");
                e.Float = Number(v.get_object(), "float");
                e.String = Text(v.get_object(), "string");
            }
            data->m_events.push_back(std::move(e));
        }
    }
    if (const auto* animations = ObjectAt(top, "animations")) {
        for (const auto& [name, v] : *animations) {
            if (!v.is_object()) return Fail(error, "animation " + std::string(name) + " is not an object"), nullptr;
            const auto& ao = v.get_object();
            Animation anim;
            anim.Name = std::string(name);
            // The latest key time of events and bones, used as the duration when none is given:
            // keys at 0.5 and 1.2 make it 1.2.
            float last = 0;
            if (const auto* events = ArrayAt(ao, "events")) {
                for (const auto& ev : *events) {
                    if (!ev.is_object()) continue;
                    const auto& eo = ev.get_object();
                    const EventData* def = data->FindEvent(Text(eo, "name"));
                    if (!def) return Fail(error, "animation " + anim.Name + " fires an undeclared event " + Text(eo, "name")), nullptr;
                    // Starts from the declared payload, which the key's own members then override:
                    // with a declared int of 3 the key holds 3 unless it has a usable int itself.
                    EventKey key{std::max(0.0f, Number(eo, "time")), def, def->Int, def->Float, def->String};
                    key.Int = WholeNumber(eo, "int", def->Int);
                    key.Float = Number(eo, "float", def->Float);
                    // Checked by presence, so a key can replace the declared string with an empty
                    // one.
                    if (eo.contains("string")) key.String = Text(eo, "string");
                    last = std::max(last, key.Time);
                    anim.Events.push_back(std::move(key));
                }
            }
            if (const auto* bones = ObjectAt(ao, "bones")) {
                for (const auto& [boneName, keys] : *bones) {
                    int bone = data->FindBoneIndex(boneName);
                    if (bone < 0) return Fail(error, "animation " + anim.Name + " moves an unknown bone " + std::string(boneName)), nullptr;
                    if (!keys.is_array()) continue;
                    BoneTimeline timeline{bone, {}};
                    for (const auto& k : keys.get_array()) {
                        if (!k.is_object()) continue;
                        const auto& ko = k.get_object();
                        timeline.Keys.push_back(BoneKey{std::max(0.0f, Number(ko, "time")), Number(ko, "x"), Number(ko, "y")});
                        last = std::max(last, timeline.Keys.back().Time);
                    }
                    // Keys may come in any order in the descriptor; the stable sort keeps that
                    // order among equal times.
                    std::stable_sort(timeline.Keys.begin(), timeline.Keys.end(),
                                     [](const BoneKey& a, const BoneKey& b) { return a.Time < b.Time; });
                    if (!timeline.Keys.empty()) anim.Bones.push_back(std::move(timeline));
                }
            }
            std::stable_sort(anim.Events.begin(), anim.Events.end(),
                             [](const EventKey& a, const EventKey& b) { return a.Time < b.Time; });
            // A given duration wins even when keys lie beyond it; a negative one becomes 0.
            anim.Duration = std::max(0.0f, Number(ao, "duration", last));
            data->m_animations.push_back(std::move(anim));
        }
    }
    return data;
}

// Exact match, first hit wins. The pointer leads into this object, so it is valid only while the
// data lives.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& a : m_animations) {
        if (a.Name == name) return &a;
    }
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const auto& e : m_events) {
        if (e.Name == name) return &e;
    }
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (size_t i = 0; i < m_bones.size(); ++i) {
        if (m_bones[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(m_skins.begin(), m_skins.end(), name) != m_skins.end();
}

Vector3 Bone::GetWorldPosition(const Transform& transform) const { return transform.TransformPoint({m_worldX, m_worldY, 0}); }

// The data must not be null. Slots keep pointers into it, so m_data has to be held as long as the
// skeleton lives.
Skeleton::Skeleton(SkeletonDataPtr data) : m_data(std::move(data)) {
    m_bones.reserve(m_data->Bones().size());  // bones point at their parents in this vector
    for (const auto& b : m_data->Bones()) {
        // A parent's index is lower than its child's, so the element already exists.
        Bone* parent = b.Parent >= 0 ? &m_bones[static_cast<size_t>(b.Parent)] : nullptr;
        m_bones.emplace_back(b, parent);
    }
    for (const auto& s : m_data->Slots()) {
        // A slot's bone index is 0 even when the data has no bones, hence the null.
        Bone* bone = m_bones.empty() ? nullptr : &m_bones[static_cast<size_t>(s.Bone)];
        m_slots.push_back(Slot{&s, bone, s.Attachment});
    }
    if (!m_data->Skins().empty()) m_skin = m_data->Skins().front();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : m_bones) {
        if (b.Name() == name) return &b;
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : m_slots) {
        if (s.data->Name == name) return &s;
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    // An unknown name leaves the current skin in place.
    if (!m_data->HasSkin(name)) {
        AnimLog().Error("skeleton {} has no skin {}", m_data->Name(), name);
        return false;
    }
    m_skin = std::string(name);
    return true;
}

// Resets local positions only; world positions stay as they were until UpdateWorldTransform runs.
void Skeleton::SetBonesToSetupPose() {
    for (auto& b : m_bones) {
        b.X = b.Data().X;
        b.Y = b.Data().Y;
    }
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    for (auto& s : m_slots) {
        s.attachment = s.data->Attachment;
        s.color = Color::White();
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come first in the list, so their sums are ready: a root at X 10, its child at 5 and
    // a grandchild at -2 end at 10, 15 and 13. Only offsets add up; no rotation or scale takes
    // part.
    for (auto& b : m_bones) {
        b.m_worldX = b.X + (b.m_parent ? b.m_parent->m_worldX : 0);
        b.m_worldY = b.Y + (b.m_parent ? b.m_parent->m_worldY : 0);
    }
}

} // namespace engine
