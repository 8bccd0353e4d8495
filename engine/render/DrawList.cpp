#include "engine/render/DrawList.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/MaterialProperties.h"
#include "engine/ui/UiLook.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace engine {

namespace {

struct Walk {
    int sortingOrder = 0;
    std::optional<Rect> clip;
};

struct Ordered {
    int sortingOrder;
    size_t seq;
    DrawCommand command;
};

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool HasPicture(const Sprite& s) { return !s.name.empty() && s.size.x > 0 && s.size.y > 0; }

// The first slot showing something names what a skeleton would draw; without one, its object does.
// What stands for a skeleton: its first shown attachment, or the object's name while it has no data. A
// loaded skeleton that shows no attachment (an effect between its plays) draws nothing.
std::optional<std::string> SkeletonLabel(SkeletonComponent& skeleton, const GameObject& go) {
    if (!skeleton.IsValid()) return go.GetName();
    auto& sk = skeleton.Skeleton();
    for (const auto& slot : sk.Data().Slots()) {
        if (const Slot* s = sk.FindSlot(slot.Name); s && !s->attachment.empty()) return s->attachment;
    }
    return std::nullopt;
}

// A filled image shows the filled share of its rectangle; radial fills show whole.
Rect FilledRect(const Image& image, Rect r) {
    if (image.type() != ImageTypeKind::Filled) return r;
    const float f = image.fillAmount();
    if (image.fillMethod() == FillMethodKind::Horizontal) {
        const float w = r.width * f;
        return {image.fillOrigin() == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
    }
    if (image.fillMethod() == FillMethodKind::Vertical) {
        const float h = r.height * f;
        return {r.x, image.fillOrigin() == 1 ? r.yMax() - h : r.y, r.width, h};
    }
    return f > 0 ? r : Rect{r.x, r.y, 0, 0};
}

class Builder {
public:
    explicit Builder(std::vector<Ordered>& out) : m_out(out) {}

    void Traverse(GameObject& go, Walk walk, bool isRoot) {
        if (!go.activeInHierarchy()) return;
        if (!isRoot) {
            if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) walk.sortingOrder = c->sortingOrder();
        }
        auto* rt = go.rectTransform();
        if (rt) {
            if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled())
                walk.clip = walk.clip ? Intersect(*walk.clip, rt->WorldRect()) : rt->WorldRect();
        }
        if (rt) {
            for (auto* g : go.GetComponents<Graphic>()) {
                // Every graphic takes a place in the sequence, drawn or not, as in the event system's walk.
                const size_t seq = m_seq++;
                if (g->enabled()) AddGraphic(*g, *rt, walk, seq);
            }
            if (auto* sk = go.GetComponent<SkeletonGraphic>(); sk && sk->enabled()) AddSkeletonGraphic(*sk, *rt, walk);
        }
        for (size_t i = 0; i < go.childCount(); ++i) Traverse(*go.GetChild(i), walk, false);
    }

    void Add(int sortingOrder, DrawCommand c) {
        c.sortingOrder = sortingOrder;
        m_out.push_back({sortingOrder, m_seq++, std::move(c)});
    }

private:
    void AddGraphic(Graphic& g, RectTransform& rt, const Walk& walk, size_t seq) {
        DrawCommand c;
        auto* image = dynamic_cast<Image*>(&g);
        const Sprite* sprite = image ? image->sprite() : nullptr;
        const bool pictured = sprite && HasPicture(*sprite);
        c.color = g.drawnColor(look::BaseColorOf(g, pictured));
        const float tintAlpha = g.transitionTint().a;
        if (tintAlpha > 0 && tintAlpha < 1 && look::KeepsGroundOpaque(g, pictured)) c.color.a /= tintAlpha;
        if (c.color.a <= 0) return;
        c.rect = rt.WorldRect();
        c.clip = walk.clip;
        c.object = &g.gameObject();
        c.grayScale = IsGrayScale(g.material().get());
        c.brightness = BrightnessOf(g.material());
        const float scale = std::fabs(rt.lossyScale().y);
        if (image) {
            c.rect = FilledRect(*image, c.rect);
            if (pictured) {
                c.kind = DrawKind::Sprite;
                c.sprite = *sprite;
                c.imageType = image->type();
                c.pixelScale = scale;
            } else {
                c.kind = DrawKind::Rect;
            }
        } else if (auto* text = dynamic_cast<Text*>(&g)) {
            if (text->text().empty()) return;
            c.kind = DrawKind::Text;
            c.runs = text->Runs();
            c.fontSize = text->fontSize();
            c.lineSpacing = text->lineSpacing();
            c.alignment = text->alignment();
            if (look::ControlOfLabel(text->gameObject())) {
                if (!text->fontSizeChosen()) c.fontSize = look::kCaptionSize;
                if (!text->alignmentChosen()) c.alignment = look::kCaptionAlignment;
            }
            c.wrap = text->horizontalOverflow() == HorizontalWrapKind::Wrap;
            c.truncate = text->verticalOverflow() == VerticalWrapKind::Truncate;
            c.fontStyle = text->fontStyle();
            c.pixelScale = scale;
        } else {
            // A graphic kind of its own that no renderer knows: its rectangle in its colour.
            c.kind = DrawKind::Rect;
        }
        if (c.rect.width <= 0 || c.rect.height <= 0) return;
        c.sortingOrder = walk.sortingOrder;
        m_out.push_back({walk.sortingOrder, seq, std::move(c)});
    }

    void AddSkeletonGraphic(SkeletonGraphic& sk, RectTransform& rt, const Walk& walk) {
        DrawCommand c;
        c.kind = DrawKind::Placeholder;
        Color tint = sk.IsValid() ? sk.Skeleton().GetColor() : Color::White();
        c.color = Times(sk.color, tint);
        c.color.a *= GroupStateOf(sk.gameObject()).alpha;
        if (c.color.a <= 0) return;
        c.rect = rt.WorldRect();
        c.clip = walk.clip;
        c.object = &sk.gameObject();
        auto label = SkeletonLabel(sk, sk.gameObject());
        if (!label) return;
        c.label = std::move(*label);
        Add(walk.sortingOrder, std::move(c));
    }

    std::vector<Ordered>& m_out;
    size_t m_seq = 0;
};

// The screen rectangle of a world-space box of `size` world units centred on `t`.
std::optional<Rect> ScreenBox(const Camera& camera, const Transform& t, Vector2 size) {
    const Vector3 centre = t.position();
    const Vector3 scale = t.lossyScale();
    const float hw = std::fabs(size.x * scale.x) / 2, hh = std::fabs(size.y * scale.y) / 2;
    const Vector3 a = camera.WorldToScreenPoint({centre.x - hw, centre.y - hh, centre.z});
    const Vector3 b = camera.WorldToScreenPoint({centre.x + hw, centre.y + hh, centre.z});
    if (a.z < 0 && !camera.orthographic()) return std::nullopt;  // behind the camera
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

// The camera the world objects are drawn through: the main camera, else the first active camera of the
// loaded scenes (the battle field has only its own camera, tagged for its effects rather than as main).
Camera* DrawingCamera(World& world) {
    if (Camera* main = Camera::main()) return main;
    for (auto* camera : world.FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) return camera;
    return nullptr;
}

// The world objects in one walk: those of the scenes in `backed` (in front of their backdrops) into
// `front`, every other one into `behind`.
void AddWorldObjects(World& world, std::vector<Ordered>& behind, std::vector<Ordered>& front, const std::set<const Scene*>& backed) {
    Camera* camera = DrawingCamera(world);
    if (!camera) return;
    size_t seq = 0;
    world.ForEachLiveObject([&](GameObject& go) {
        if (!go.activeInHierarchy() || go.rectTransform()) return;
        std::vector<Ordered>& out = !backed.empty() && backed.count(go.scene()) ? front : behind;
        if (auto* sr = go.GetComponent<SpriteRenderer>(); sr && sr->enabled() && !sr->sprite.empty() && sr->color.a > 0) {
            if (auto box = ScreenBox(*camera, go.transform(), sr->size)) {
                DrawCommand c;
                // The name is all a world sprite carries; the renderer finds its page by that name.
                c.kind = DrawKind::Sprite;
                c.sprite.name = sr->sprite;
                c.sprite.size = sr->size;
                c.rect = *box;
                c.color = sr->color;
                c.object = &go;
                c.label = sr->sprite;
                c.sortingOrder = sr->sortingOrder;
                out.push_back({sr->sortingOrder, seq++, std::move(c)});
            }
        }
        if (auto* sk = go.GetComponent<SkeletonAnimation>(); sk && sk->enabled()) {
            // The size its art spans where the descriptor gives one; else one world unit square marks
            // where it stands.
            auto label = SkeletonLabel(*sk, go);
            Vector2 size{1, 1};
            if (sk->IsValid() && sk->Skeleton().Data().Size().x > 0 && sk->Skeleton().Data().Size().y > 0) size = sk->Skeleton().Data().Size();
            if (auto box = label ? ScreenBox(*camera, go.transform(), size) : std::nullopt) {
                DrawCommand c;
                c.kind = DrawKind::Placeholder;
                c.rect = *box;
                c.color = sk->IsValid() ? sk->Skeleton().GetColor() : Color::White();
                c.object = &go;
                c.label = std::move(*label);
                out.push_back({0, seq++, std::move(c)});
            }
        }
    });
}

void SortInto(std::vector<Ordered>& items, std::vector<DrawCommand>& out) {
    std::stable_sort(items.begin(), items.end(), [](const Ordered& a, const Ordered& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.seq < b.seq;
    });
    for (auto& item : items) out.push_back(std::move(item.command));
}

} // namespace

DrawList BuildDrawList(World& world) {
    DrawList list;
    if (Camera* camera = DrawingCamera(world)) list.clearColor = camera->backgroundColor;

    auto* registry = world.FindService<CanvasUpdateRegistry>();
    // A scene's backdrop canvas stands behind that scene's world objects and in front of the world
    // objects of the other scenes (a backdrop kept from an earlier screen); every other canvas is drawn
    // over the whole world.
    std::set<const Scene*> backed;
    if (registry)
        for (auto* canvas : registry->Canvases())
            if (canvas->isRootCanvas() && canvas->behindWorld() && canvas->isActiveAndEnabled()) backed.insert(canvas->gameObject().scene());
    std::vector<Ordered> behindItems, frontItems;
    AddWorldObjects(world, behindItems, frontItems, backed);
    auto addCanvases = [&](bool behindWorld) {
        if (!registry) return;
        std::vector<Ordered> uiItems;
        Builder builder(uiItems);
        for (auto* canvas : registry->Canvases()) {
            if (!canvas->isRootCanvas() || canvas->behindWorld() != behindWorld) continue;
            Walk walk;
            walk.sortingOrder = canvas->sortingOrder();
            builder.Traverse(canvas->gameObject(), walk, true);
        }
        SortInto(uiItems, list.commands);
    };
    SortInto(behindItems, list.commands);
    addCanvases(true);
    SortInto(frontItems, list.commands);
    addCanvases(false);
    return list;
}

} // namespace engine
