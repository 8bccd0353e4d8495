#pragma once
// Skeletal animation data read from a JSON descriptor, and `Skeleton`, the posed instance of one.
// The descriptor:
//   { "name": "ship", "defaultMix": 0,
//     "bones":  [ {"name": "root"}, {"name": "gun", "parent": "root", "x": 10, "y": 5} ],
//     "slots":  [ {"name": "body", "bone": "root", "attachment": "body"} ],
//     "skins":  [ "default", "t1" ],
//     "events": { "shoot": {"int": 1, "float": 0.5, "string": "a"} },
//     "animations": { "idle": { "duration": 1,
//         "events": [ {"name": "shoot", "time": 0.5, "int": 2} ],
//         "bones": { "gun": [ {"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 5, "y": 0} ] } } } }
// Bone keys are offsets from the setup position, interpolated linearly. Parents come before children.
// A missing "duration" is the last key or event time.
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

struct EventData {
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

struct BoneData {
    std::string Name;
    int Parent = -1;
    float X = 0;
    float Y = 0;
};

struct SlotData {
    std::string Name;
    int Bone = 0;
    std::string Attachment;
};

struct BoneKey {
    float Time = 0;
    float X = 0;
    float Y = 0;
};

struct EventKey {
    float Time = 0;
    const EventData* Data = nullptr;
    int Int = 0;
    float Float = 0;
    std::string String;
};

struct BoneTimeline {
    int Bone = 0;
    std::vector<BoneKey> Keys;  // sorted by time
};

struct Animation {
    std::string Name;
    float Duration = 0;
    std::vector<EventKey> Events;  // sorted by time
    std::vector<BoneTimeline> Bones;
};

class SkeletonData {
public:
    // Null (with the reason in `error` and the log) when the text is not a valid descriptor.
    static std::shared_ptr<const SkeletonData> FromJson(std::string_view text, std::string* error = nullptr);

    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    bool HasSkin(std::string_view name) const;

    const std::string& Name() const { return m_name; }
    // The size its art spans in skeleton units (the descriptor's "skeleton" width and height); zero when
    // the descriptor gives none.
    Vector2 Size() const { return m_size; }
    float DefaultMix() const { return m_defaultMix; }
    const std::vector<BoneData>& Bones() const { return m_bones; }
    const std::vector<SlotData>& Slots() const { return m_slots; }
    const std::vector<std::string>& Skins() const { return m_skins; }
    const std::vector<EventData>& Events() const { return m_events; }
    const std::vector<Animation>& Animations() const { return m_animations; }

private:
    std::string m_name;
    Vector2 m_size{};
    float m_defaultMix = 0;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::string> m_skins;
    std::vector<EventData> m_events;  // never resized after loading: event keys point into it
    std::vector<Animation> m_animations;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : X(data.X), Y(data.Y), m_data(&data), m_parent(parent) {}
    const BoneData& Data() const { return *m_data; }
    const std::string& Name() const { return m_data->Name; }
    Bone* Parent() const { return m_parent; }
    // Skeleton space, after the last `UpdateWorldTransform`.
    float WorldX() const { return m_worldX; }
    float WorldY() const { return m_worldY; }
    // World space through the object's transform.
    Vector3 GetWorldPosition(const Transform& transform) const;

    float X, Y;  // local position

private:
    friend class Skeleton;
    const BoneData* m_data;
    Bone* m_parent;
    float m_worldX = 0;
    float m_worldY = 0;
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    std::string attachment;
    Color color = Color::White();
};

// A posed skeleton of one object: bones, slots, skin and tint. Owned by its skeleton component.
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *m_data; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    std::vector<Bone>& Bones() { return m_bones; }

    // False (and logged) when the data has no such skin; the skin stays as it was.
    bool SetSkin(std::string_view name);
    const std::string& Skin() const { return m_skin; }

    void SetColor(Color c) { m_color = c; }
    Color GetColor() const { return m_color; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void UpdateWorldTransform();

private:
    SkeletonDataPtr m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::string m_skin;
    Color m_color = Color::White();
};

} // namespace engine
