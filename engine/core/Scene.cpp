/*
 * Creates, activates and tears down scenes from builders looked up by name. A load runs at once
 * through Build, or waits in m_pending until ProcessOperations reaches it in a later frame; queued
 * unloads go the same way and end in Unload. Both paths keep m_loaded and m_active in step and
 * raise the events. An unloaded Scene loses its objects but stays allocated in m_allScenes, so old
 * pointers to it can still be tested.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
const Log s_log("engine");

// Being a local static, the map is built on first use, so builders can be registered from static
// initialisers in any order.
std::map<std::string, SceneBuilder>& Builders() {
    static std::map<std::string, SceneBuilder> builders;
    return builders;
}
} // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto* r : m_roots) out.push_back(r);
    return out;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent, bool rect) {
    // A parent decides the scene: the new object joins the parent's scene even when that is not
    // the one this was called on.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), parent ? parent->m_scene : this, rect));
    GameObject& go = *owned;
    go.m_parent = parent;
    if (parent)
        parent->m_children.PushBack(std::move(owned));
    else
        m_roots.PushBack(std::move(owned));
    // Runs once the object is linked in, and takes the parent's state: a child of an inactive
    // parent starts inactive in the hierarchy.
    go.UpdateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
    return go;
}

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }
void SceneRegistry::Unregister(const std::string& name) { Builders().erase(name); }
bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) != 0; }
const SceneBuilder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

// One queued load or unload. A null `op` marks the entry as finished, which is how
// ProcessOperations finds the ones to erase.
struct SceneManager::Pending {
    AsyncOperationPtr op;
    bool unload = false;
    std::string name;
    SceneBuilder builder;
    LoadSceneMode mode = LoadSceneMode::Additive;
    Scene* scene = nullptr;
    int frames = 0;
};

SceneManager::SceneManager(World& world) : m_world(world) {
    // The persistent scene never enters m_loaded, so single loads leave its objects alone and
    // UnloadSceneAsync refuses it.
    m_persistent = &NewScene("DontDestroyOnLoad");
    m_persistent->m_loaded = true;
}

// Defined here because destroying m_pending needs the complete Pending type, which the header only
// declares.
SceneManager::~SceneManager() = default;

Scene& SceneManager::NewScene(const std::string& name) {
    m_allScenes.push_back(std::unique_ptr<Scene>(new Scene(name, m_nextHandle++)));
    return *m_allScenes.back();
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) {
        s_log.Error("scene '{}' couldn't be loaded: it is not registered", name);
        return nullptr;
    }
    auto p = std::make_unique<Pending>();
    p->op = std::make_shared<AsyncOperation>();
    p->name = name;
    // A copy, so the queued load still works if the name is unregistered or registered anew before
    // it runs.
    p->builder = *builder;
    p->mode = mode;
    auto op = p->op;
    m_pending.push_back(std::move(p));
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) {
        s_log.Error("scene '{}' couldn't be loaded: it is not registered", name);
        return nullptr;
    }
    SceneBuilder copy = *builder;
    return &Build(name, copy, mode);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->m_loaded || std::find(m_loaded.begin(), m_loaded.end(), scene) == m_loaded.end()) {
        s_log.Error("unload refused: the scene is not loaded");
        return nullptr;
    }
    if (m_loaded.size() == 1) {
        s_log.Error("unload refused: '{}' is the last loaded scene", scene->m_name);
        return nullptr;
    }
    auto p = std::make_unique<Pending>();
    p->op = std::make_shared<AsyncOperation>();
    p->unload = true;
    p->scene = scene;
    auto op = p->op;
    m_pending.push_back(std::move(p));
    return op;
}

Scene& SceneManager::Build(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Iterates over a copy because Unload erases from m_loaded. With A (active) and B loaded,
        // listeners see the active scene go from A to B, then to null, then to the new scene.
        auto old = m_loaded;
        for (auto* s : old) Unload(s);
    }
    Scene& scene = NewScene(name);
    scene.m_loaded = true;
    // Listed and flagged as loaded before the builder runs, so code in the builder can already
    // find the scene by name; SetActiveScene also needs the flag.
    m_loaded.push_back(&scene);
    builder(scene);
    if (mode == LoadSceneMode::Single || !m_active) SetActiveScene(&scene);
    sceneLoaded.Invoke(&scene, mode);
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    auto it = std::find(m_loaded.begin(), m_loaded.end(), scene);
    if (it == m_loaded.end()) return;
    // Leaves the list before its objects die, so a nested Unload of the same scene returns early
    // and lookups during the teardown no longer find it.
    m_loaded.erase(it);
    while (!scene->m_roots.empty()) m_world.DestroyImmediateObject(*scene->m_roots.back());
    scene->m_loaded = false;
    if (m_active == scene) {
        m_active = nullptr;
        // The longest loaded of the remaining scenes takes over, or null when none is left.
        Scene* next = m_loaded.empty() ? nullptr : m_loaded.front();
        m_active = next;
        activeSceneChanged.Invoke(scene, next);
    }
    sceneUnloaded.Invoke(scene);
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->m_loaded || scene == m_persistent) {
        s_log.Error("SetActiveScene refused: the scene is not loaded");
        return false;
    }
    Scene* old = m_active;
    m_active = scene;
    if (old != scene) activeSceneChanged.Invoke(old, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (auto* s : m_loaded) {
        if (s->m_name == name) return s;
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LiveScenes() const {
    auto out = m_loaded;
    out.push_back(m_persistent);
    return out;
}

void SceneManager::ProcessOperations() {
    // Operations load side by side but complete in the order they were asked for; a held activation
    // holds back every later operation, as on the device.
    const size_t count = m_pending.size();
    bool blocked = false;
    size_t finished = 0;
    for (size_t i = 0; i < count; ++i) {
        Pending& p = *m_pending[i];
        if (p.unload) {
            if (!blocked) {
                // If an earlier single load already removed the scene, Unload does nothing and the
                // operation still completes.
                Unload(p.scene);
                p.op->Complete();
                ++finished;
                p.op.reset();
            }
            blocked = blocked || p.op != nullptr;
            continue;
        }
        // Counted even while blocked, so waiting loads still progress. With two load frames,
        // progress goes 0.45, then 0.9, and stays there until activation.
        p.frames++;
        p.op->SetProgress(std::min(0.9f, 0.9f * static_cast<float>(p.frames) / static_cast<float>(m_loadFrames)));
        bool ready = p.op->progress() >= 0.9f && p.op->allowSceneActivation;
        if (ready && !blocked) {
            // The local reference keeps the operation alive after the entry gives it up, so it can
            // complete once the scene is built.
            auto op = p.op;
            p.op.reset();
            Build(p.name, p.builder, p.mode);
            op->Complete();
            ++finished;
        } else {
            blocked = true;
        }
    }
    if (finished) std::erase_if(m_pending, [](const std::unique_ptr<Pending>& p) { return !p->op; });
}

void SceneManager::UnloadAll() {
    // Queued operations are dropped without being completed.
    m_pending.clear();
    while (!m_loaded.empty()) Unload(m_loaded.back());
    while (!m_persistent->m_roots.empty()) m_world.DestroyImmediateObject(*m_persistent->m_roots.back());
}

void DontDestroyOnLoad(GameObject& object) {
    // Only roots can change scene, so a child brings its whole tree along.
    GameObject* root = &object;
    while (root->m_parent) root = root->m_parent;
    if (root != &object) s_log.Warn("DontDestroyOnLoad works on root objects; keeping '{}'", root->GetName());
    Scene& persistent = World::Current()->Scenes().PersistentScene();
    Scene* from = root->m_scene;
    if (from == &persistent) return;
    // Erase hands over ownership, so the object moves between the root lists without being
    // destroyed; the scene pointers of its subtree are updated last.
    auto owned = from->m_roots.Erase(static_cast<size_t>(from->m_roots.IndexOf(root)));
    persistent.m_roots.PushBack(std::move(owned));
    root->SetSceneRecursive(&persistent);
}

} // namespace engine
