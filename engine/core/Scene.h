#pragma once
// Scenes are C++ builders registered by name. The scene manager loads them (additively or alone, at once
// or over frames), keeps the loaded list in load order, the active scene and the persistent scene.
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

class Scene {
public:
    const std::string& GetName() const { return m_name; }
    int handle() const { return m_handle; }
    bool isLoaded() const { return m_loaded; }
    size_t rootCount() const { return m_roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

    // Creates an object under `parent` (a root of this scene when null). `rect` gives it a RectTransform.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool rect = false);
    GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr) { return CreateObject(std::move(name), parent, true); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend void DontDestroyOnLoad(GameObject& object);
    friend class World;
    Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}
    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    ChildList m_roots;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scene builders by name, process-wide (registered at start-up, like the engine's list of scene assets).
class SceneRegistry {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);
    static const SceneBuilder* Find(const std::string& name);
};

enum class LoadSceneMode : int { Single = 0, Additive = 1 };

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Loads over frames: progress climbs to 0.9 in `LoadFrames()` frames, then the scene is built and
    // activated unless `allowSceneActivation` is false. Null (logged) for an unknown name.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Builds the scene now. Null for an unknown name.
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads in the next frame. Null (logged) when the scene is not loaded or is the last one.
    AsyncOperationPtr UnloadSceneAsync(Scene* scene);

    Scene* GetActiveScene() const { return m_active; }
    bool SetActiveScene(Scene* scene);
    size_t sceneCount() const { return m_loaded.size(); }
    Scene* GetSceneAt(size_t index) const { return index < m_loaded.size() ? m_loaded[index] : nullptr; }
    Scene* GetSceneByName(std::string_view name) const;  // first loaded match
    const std::vector<Scene*>& LoadedScenes() const { return m_loaded; }
    // The scene of objects kept across loads; not in the loaded list.
    Scene& PersistentScene() { return *m_persistent; }
    // Every scene whose objects are live: the loaded ones in load order, then the persistent one.
    std::vector<Scene*> LiveScenes() const;

    void SetLoadFrames(int frames) { m_loadFrames = frames < 1 ? 1 : frames; }
    int LoadFrames() const { return m_loadFrames; }

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Called by the world at the start of each frame.
    void ProcessOperations();
    // Tears every scene down (world shutdown).
    void UnloadAll();

private:
    struct Pending;
    Scene& Build(const std::string& name, const SceneBuilder& builder, LoadSceneMode mode);
    void Unload(Scene* scene);
    Scene& NewScene(const std::string& name);

    World& m_world;
    int m_nextHandle = 1;
    int m_loadFrames = 2;
    std::vector<std::unique_ptr<Scene>> m_allScenes;  // kept for the world's lifetime so pointers stay valid
    std::vector<Scene*> m_loaded;
    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    std::vector<std::unique_ptr<Pending>> m_pending;
};

// Moves a root object into the persistent scene.
void DontDestroyOnLoad(GameObject& object);

} // namespace engine
