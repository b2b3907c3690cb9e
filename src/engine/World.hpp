// World owns the scenes and runs the frames. It is the one owner of order: what runs when, and in which
// sequence, is decided here and nowhere else.
//
// One frame (Step):
//   1. the frame clock advances (Time) and the fed input becomes this frame's Input state
//   2. systems of the EarlyUpdate phase (input, event system, main-thread queues)
//   3. scene loads and unloads requested in earlier frames complete (Awake/OnEnable, then callbacks)
//   4. Start of every component enabled before this frame began and not yet started
//   5. Update of every enabled component
//   6. routines resume (those whose wait has ended)
//   7. systems of the AfterUpdate phase (tweens, delayed calls)
//   8. LateUpdate
//   9. deferred destruction: OnDisable and OnDestroy, children first, then memory is freed
//  10. the frame's saving ends: its writes are committed to the store as one (platform::FrameCommit)
// Walks iterate a snapshot; removal during a walk marks, never erases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Object.hpp"

namespace dunmere::engine {

class Component;
class GameObject;
class Routine;
class Scene;
struct RoutineHandle;

using SceneBuilder = std::function<void(Scene&)>;

// The state of a scene load or unload; done no earlier than the next frame.
struct SceneOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
};

enum class FramePhase { EarlyUpdate, AfterUpdate, LateUpdate };

// A per-frame service of the engine (tweens, UI events, ...). The World does not own it.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(FramePhase phase) = 0;
    // Seconds until the system next has work of its own (see World::SecondsUntilDue); a system that only
    // answers input or the World's other work has none.
    virtual double SecondsUntilDue() const;
};

enum class LoadSceneMode { Additive, Single };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The World that is running: the last one made and not yet destroyed (during its teardown, the World
    // being destroyed).
    static World* Current();

    // --- Scenes ---------------------------------------------------------------------------------
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasSceneBuilder(const std::string& name) const { return builders_.count(name) > 0; }
    // Builds the scene at once (inactive) and completes the load in the next frame: its objects
    // activate, then onLoaded runs. Loading a scene that is loaded or loading again gives a second copy,
    // as engines do; callers guard against it.
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                   std::function<void(Scene&)> onLoaded = {},
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Destroys the scene's objects in the next frame, then runs onUnloaded. Unknown names: null.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name, std::function<void()> onUnloaded = {});
    Scene* GetScene(const std::string& name) const;  // a loaded scene, or null
    std::vector<Scene*> LoadedScenes() const;
    // The scene that survives every load and unload ("DontDestroyOnLoad").
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject* root);

    // --- Frames ---------------------------------------------------------------------------------
    // Runs one frame of unscaledDelta seconds (scaled by Time::timeScale for the game clock).
    void Step(double unscaledDelta);
    // Runs n frames of a fixed step (headless mode and tests).
    void StepFrames(int n, double step = 1.0 / 60.0);
    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    // Seconds after the frame just run until the World next has work of its own: 0 when something runs
    // every frame (a routine waiting for a frame or a condition, a tween, a scene operation, a Start,
    // input being handled, a component that asked), the nearest timed wait otherwise, and infinity when
    // only input or an outside answer can change anything. A window that drew nothing new sleeps this long.
    double SecondsUntilDue() const;
    // An Update that changes the picture only now and then (a flip-book's next page, an animator's clip)
    // asks for a frame within this many seconds; the request holds until the next frame begins.
    void RequestFrameIn(double seconds);
    // The same for the running World, when there is one.
    static void RequestFrameSoon(double seconds);
    // A per-World engine service (tweens, the UI event system, ...): made and registered as a frame
    // system on first use, destroyed with the World after every scene has been torn down.
    template <typename T> T& Service() {
        auto it = services_.find(typeid(T).name());
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto made = std::make_unique<T>();
        T& ref = *made;
        services_.emplace(typeid(T).name(), std::move(made));
        AddSystem(&ref);
        return ref;
    }
    template <typename T> T* FindService() const {
        auto it = services_.find(typeid(T).name());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // --- Application --------------------------------------------------------------------------
    // Passed to every active component (OnApplicationPause / OnApplicationFocus).
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool applicationPaused() const { return paused_; }

    // --- Lookups --------------------------------------------------------------------------------
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : AllScenes())
            for (const auto& root : Deferred<T>(*s).rootObjects())
                if (T* t = Deferred<T>(*root).template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    GameObject* Find(const std::string& name) const;  // an active object by name, any loaded scene

    // --- Engine internals (used by GameObject, Component and Routine) -------------------------------
    void QueueDestroy(Object* o);
    void QueueStart(Component* c);
    void AddUpdatable(Component* c);
    void RemoveUpdatable(Component* c);
    RoutineHandle StartRoutine(Component* host, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* host);
    // Stops them and frees their frames at once (a host being destroyed).
    void DropRoutinesOf(const Component* host);
    size_t activeRoutineCount() const;
    struct Internals;

private:
    std::vector<Scene*> AllScenes() const;
    void CompleteSceneOperations();
    void RunStarts();
    void RunUpdates(bool late);
    void ResumeRoutines();
    void SweepRoutines();
    void ProcessDestroyQueue();
    void StepSystems(FramePhase phase);
    void DestroyScene(Scene* s);

    std::unordered_map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    struct PendingScene {
        Scene* scene;
        bool load;
        std::shared_ptr<SceneOperation> op;
        std::function<void(Scene&)> onLoaded;
        std::function<void()> onUnloaded;
        int64_t readyFrame;
    };
    std::vector<PendingScene> pendingScenes_;
    std::vector<FrameSystem*> systems_;
    std::unordered_map<std::string, std::unique_ptr<FrameSystem>> services_;
    std::vector<std::pair<uint32_t, uint32_t>> destroyQueue_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Component*> updatables_;
    std::vector<Component*> lateUpdatables_;
    std::unique_ptr<Internals> internals_;
    double frameRequestedIn_ = -1;  // below 0: no request this frame
    bool paused_ = false;
};

}  // namespace dunmere::engine
