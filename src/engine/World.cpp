/*
 * Runs the engine's frame: Step advances the clock, takes in input and queued results, then drives
 * systems, scene operations, Start, Update, routines, LateUpdate and destruction in a fixed order.
 * Work that could disturb a walk is queued or marked: scene operations wait for a later frame,
 * removed list entries become null, and ended routines stay listed until a sweep. Coroutine
 * awaiters reach their bookkeeping through gTask, which is set only while a routine is being
 * resumed. SecondsUntilDue reads the same queues and waits to tell how long the loop may sleep.
 */
#include "engine/World.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "platform/FrameCommit.hpp"
#include "platform/MainThreadQueue.hpp"

namespace dunmere::engine {

// ------------------------------------------------------------------------------------------------
// Routine bookkeeping
// ------------------------------------------------------------------------------------------------

enum class WaitKind { None, Frame, Scaled, Realtime, Until };

// One started routine with whatever it awaits inside it. root is the outermost coroutine frame,
// which the task owns, and leaf is the innermost one, where the next resume enters.
struct RoutineTask {
    uint64_t id = 0;
    // Tested before each later resume; once the host is gone the task is stopped instead.
    Ref<Component> host;
    const Component* hostKey = nullptr;  // for StopRoutinesOf while the host is being torn down
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::None;
    // A point on Time::time for Scaled and on Time::unscaledTime for Realtime; the other kinds
    // don't use it.
    double resumeAt = 0;
    std::function<bool()> predicate;
    // The earliest frame that may resume the task, whatever its wait says.
    int64_t readyFrame = 0;
    // Set while the coroutine is executing. Dropping and sweeping both skip such a task, since
    // destroying a frame that isn't suspended is undefined.
    bool running = false;
    // stopped and finished only mark the task; a later SweepRoutines frees it.
    bool stopped = false;
    bool finished = false;
};

namespace {
std::vector<World*> gWorlds;  // in order of making; the last one runs
World* gCurrent = nullptr;
RoutineTask* gTask = nullptr;  // the routine being resumed right now

RoutineTask& CurrentTask() {
    if (!gTask) {
        spdlog::critical("a routine wait was awaited outside a started routine");
        std::terminate();
    }
    return *gTask;
}

// Records on the current task where and when to go on. The ready frame is the next one, so even a
// wait of 0 seconds awaited in frame 10 resumes in frame 11 at the earliest, and a routine can't
// spin within one frame.
void Suspend(std::coroutine_handle<> h, WaitKind kind, double at = 0, std::function<bool()> pred = {}) {
    RoutineTask& t = CurrentTask();
    t.leaf = h;
    t.wait = kind;
    t.resumeAt = at;
    t.predicate = std::move(pred);
    t.readyFrame = Time::frameCount + 1;
}
}  // namespace

struct World::Internals {
    // Held by pointer so that a task keeps its address when a running routine starts others and
    // the vector grows.
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    // Ids are not reused, so a handle to an ended routine can't stop a later one.
    uint64_t nextId = 1;
};

// Runs when a routine reaches its end. A nested one hands control straight to the routine that
// awaited it, within the same resume; an outermost one has no continuation, and the no-op
// coroutine returns control to ResumeTask, which then sees root.done().
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto cont = h.promise().continuation;
    if (cont) {
        if (gTask) gTask->leaf = cont;
        return cont;
    }
    return std::noop_coroutine();
}

// Starts the awaited routine at once, in the same task and the same resume, and remembers the
// awaiting one as its continuation.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    if (gTask) gTask->leaf = handle_;
    return handle_;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const { Suspend(h, WaitKind::Frame); }
void WaitSeconds::await_suspend(std::coroutine_handle<> h) const { Suspend(h, WaitKind::Scaled, Time::time + seconds); }
void WaitRealtime::await_suspend(std::coroutine_handle<> h) const {
    Suspend(h, WaitKind::Realtime, Time::unscaledTime + seconds);
}
// The predicate is tried once on the spot, and if it already holds the routine goes on without
// losing a frame. Without a predicate there is nothing to wait for.
bool WaitUntil::await_ready() {
    if (!predicate_) return true;
    if (!(*predicate_)()) return false;
    delete std::exchange(predicate_, nullptr);
    return true;
}

// Moves the predicate into the task, which then polls it, and frees the emptied holder. The
// exchange leaves predicate_ null, so it can't be deleted twice.
void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    std::function<bool()>* owned = std::exchange(predicate_, nullptr);
    Suspend(h, WaitKind::Until, 0, owned ? std::move(*owned) : std::function<bool()>([] { return true; }));
    delete owned;
}

namespace {
// Resumes the task's innermost routine; returns true when the whole routine has ended.
bool ResumeTask(RoutineTask& t) {
    // A routine may start another while it runs, so the outer task is put back afterwards;
    // otherwise the outer one's next wait would be recorded on the wrong task, or on none.
    RoutineTask* outer = gTask;
    gTask = &t;
    t.running = true;
    // Cleared before resuming: a wait awaited during the resume writes its own kind through
    // Suspend, and clearing afterwards would lose it.
    t.wait = WaitKind::None;
    t.leaf.resume();
    t.running = false;
    gTask = outer;
    return t.root.done();
}
}  // namespace

// ------------------------------------------------------------------------------------------------
// World
// ------------------------------------------------------------------------------------------------

World::World() : internals_(std::make_unique<Internals>()) {
    // The new World becomes current and the static clock restarts before the persistent scene is
    // made. That scene counts as loaded from the outset, with no pending operation.
    gWorlds.push_back(this);
    gCurrent = this;
    Time::Reset();
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    persistent_->SetLoaded(true);
}

World::~World() {
    // The hooks that run now belong to this World, even when a newer one is running.
    gCurrent = this;
    // Tear everything down with the normal hooks, children first, scenes in reverse order of loading. As
    // with an unload, an object made from an OnDestroy now stays inactive.
    for (auto& s : scenes_) s->loaded_ = false;
    persistent_->loaded_ = false;
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        for (auto& root : (*it)->roots_) root->Destroy();
    for (auto& root : persistent_->roots_) root->Destroy();
    // Destroy only queues, so the hooks run here, while scenes, services and routine tasks all
    // still exist.
    ProcessDestroyQueue();
    // Tasks whose host was dropped already have a null root; the remaining frames are destroyed
    // before the scenes, because their locals may refer to objects in them.
    for (auto& t : internals_->tasks)
        if (t->root) t->root.destroy();
    internals_->tasks.clear();
    scenes_.clear();
    // The system list holds plain pointers into services_ among others, so it is emptied before
    // the services are destroyed.
    systems_.clear();
    services_.clear();
    persistent_.reset();
    std::erase(gWorlds, this);
    // The newest World still alive takes over again, or none.
    gCurrent = gWorlds.empty() ? nullptr : gWorlds.back();
    platform::FrameCommit::Run();  // what the teardown saved (the game quits)
}

World* World::Current() { return gCurrent; }

void World::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name, std::function<void(Scene&)> onLoaded,
                                                      LoadSceneMode mode) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        spdlog::error("Scene '{}' couldn't be loaded because it has no builder", name);
        return nullptr;
    }
    // These unloads are queued ahead of the load with the same ready frame, so the old scenes are
    // destroyed before the new one activates. Scenes still loading are included; the persistent
    // scene isn't in scenes_ and stays.
    if (mode == LoadSceneMode::Single)
        for (auto& s : scenes_) {
            // Each scene itself, not by name: a name finds only one of two copies of a scene.
            auto unload = std::make_shared<SceneOperation>();
            unload->sceneName = s->name();
            pendingScenes_.push_back({s.get(), false, std::move(unload), {}, {}, Time::frameCount + 1});
        }
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    // The scene is owned through a pointer, so this address survives growth of scenes_ while the
    // builder runs.
    Scene* scene = scenes_.back().get();
    it->second(*scene);  // built now, inactive until the load completes
    // Stays at 0.9 until the load completes and sets it to 1.
    op->progress = 0.9f;
    pendingScenes_.push_back({scene, true, op, std::move(onLoaded), {}, Time::frameCount + 1});
    return op;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name, std::function<void()> onUnloaded) {
    // The last match wins, so of two copies the newer one goes, even if its load is still pending.
    // GetScene, by contrast, returns the first loaded copy.
    Scene* target = nullptr;
    for (auto& s : scenes_)
        if (s->name() == name) target = s.get();
    if (!target) {
        spdlog::warn("Scene '{}' couldn't be unloaded because it is not loaded", name);
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->sceneName = name;
    pendingScenes_.push_back({target, false, op, {}, std::move(onUnloaded), Time::frameCount + 1});
    return op;
}

Scene* World::GetScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name && s->isLoaded()) return s.get();
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->isLoaded()) out.push_back(s.get());
    return out;
}

std::vector<Scene*> World::AllScenes() const {
    // The persistent scene comes first, so lookups search it before the others.
    std::vector<Scene*> out{persistent_.get()};
    for (auto& s : scenes_)
        if (s->isLoaded()) out.push_back(s.get());
    return out;
}

void World::DontDestroyOnLoad(GameObject* root) {
    // Only a root can move, since a child is owned by its parent. Null and roots that are already
    // persistent are ignored.
    if (!root || root->parent() || root->scene() == persistent_.get()) return;
    // Ownership passes from the old scene to the persistent one, so unloading the old scene no
    // longer destroys the object.
    auto owned = root->scene_->ReleaseRoot(root);
    if (owned) persistent_->AdoptRoot(std::move(owned));
}

GameObject* World::Find(const std::string& name) const {
    // Searches depth first, a parent before its children. An inactive object ends the search of
    // its whole branch.
    struct Walk {
        static GameObject* Run(GameObject& g, const std::string& n) {
            if (!g.activeInHierarchy()) return nullptr;
            if (g.name() == n) return &g;
            for (auto& c : g.children())
                if (GameObject* f = Run(*c, n)) return f;
            return nullptr;
        }
    };
    for (Scene* s : AllScenes())
        for (auto& r : s->rootObjects())
            if (GameObject* f = Walk::Run(*r, name)) return f;
    return nullptr;
}

void World::CompleteSceneOperations() {
    // Only operations asked for in earlier frames complete now; the rest wait.
    std::vector<PendingScene> due;
    std::vector<PendingScene> later;
    for (auto& p : pendingScenes_) (p.readyFrame <= Time::frameCount ? due : later).push_back(std::move(p));
    // Put back before any callback runs, so that operations requested by a callback land in the
    // live list and wait for a later frame.
    pendingScenes_ = std::move(later);
    for (auto& p : due) {
        // Looked up again for each operation, because an earlier one in this same batch may have
        // destroyed the scene.
        auto alive = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == p.scene; });
        if (alive == scenes_.end()) {
            // Unloaded by an earlier operation: an unload has what it asked for, a load never will; either
            // way the operation is over, so nobody waits on it for ever.
            if (p.load) spdlog::warn("Scene '{}' was unloaded before its load completed", p.op->sceneName);
            p.op->progress = 1;
            p.op->isDone = true;
            if (!p.load && p.onUnloaded) p.onUnloaded();
            continue;
        }
        if (p.load) {
            p.scene->SetLoaded(true);
            p.op->progress = 1;
            // Marked done before the callback, so code that checks the operation from there sees
            // it completed.
            p.op->isDone = true;
            if (p.onLoaded) p.onLoaded(*p.scene);
        } else {
            DestroyScene(p.scene);
            p.op->progress = 1;
            p.op->isDone = true;
            if (p.onUnloaded) p.onUnloaded();
        }
    }
}

void World::DestroyScene(Scene* s) {
    // Unloaded first: an object made from an OnDestroy of this scene stays inactive, so it never enables
    // (nor enlists anywhere) before it is freed with the scene.
    s->loaded_ = false;
    for (auto& root : s->roots_) root->Destroy();
    // Empties the whole queue, so objects of other scenes that were already waiting are destroyed
    // now too. The scene must outlive this, as its hooks still run.
    ProcessDestroyQueue();
    std::erase_if(scenes_, [&](auto& p) { return p.get() == s; });
}

void World::AddSystem(FrameSystem* system) {
    // Adding the same system twice has no effect, so it is stepped once per phase.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void World::RemoveSystem(FrameSystem* system) {
    // Leaves a null instead of erasing, so a system may remove itself or another during
    // StepSystems without shifting the indexes.
    std::replace(systems_.begin(), systems_.end(), system, static_cast<FrameSystem*>(nullptr));
}

void World::StepSystems(FramePhase phase) {
    // Systems added during this walk lie beyond n and are first stepped in the next phase.
    // Indexing, unlike iterators, also survives the vector growing.
    const size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i)
        if (systems_[i]) systems_[i]->Step(phase);
    std::erase(systems_, nullptr);
}

void World::Step(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    // Cleared at the start, so requests made during this frame are still there when
    // SecondsUntilDue is asked after it.
    frameRequestedIn_ = -1;
    Time::frameCount += 1;
    Time::unscaledDeltaTime = unscaledDelta;
    // At a time scale of 0.5, a real step of 0.02 s moves the scaled clock by 0.01 s.
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::realtimeSinceStartup += unscaledDelta;
    Time::time += Time::deltaTime;

    Input::BeginFrame();
    // Runs before the scene operations, yet a load requested from here still waits a frame, since
    // frameCount has already advanced.
    platform::MainThreadQueue::Main().Pump();  // HTTP answers and other worker results arrive here
    StepSystems(FramePhase::EarlyUpdate);
    CompleteSceneOperations();
    RunStarts();
    RunUpdates(false);
    ResumeRoutines();
    StepSystems(FramePhase::AfterUpdate);
    RunUpdates(true);
    StepSystems(FramePhase::LateUpdate);
    ProcessDestroyQueue();
    // A second sweep, for routines stopped or finished since ResumeRoutines, for instance by the
    // destruction just done.
    SweepRoutines();
    platform::FrameCommit::Run();
}

// Infinity leaves the minimum in World::SecondsUntilDue unchanged.
double FrameSystem::SecondsUntilDue() const { return std::numeric_limits<double>::infinity(); }

void World::RequestFrameIn(double seconds) {
    seconds = std::max(0.0, seconds);
    // The nearest request wins: 0.5 and then 0.2 keeps 0.2. Negative times have become 0 by now,
    // so below 0 can only mean no request.
    if (frameRequestedIn_ < 0 || seconds < frameRequestedIn_) frameRequestedIn_ = seconds;
}

void World::RequestFrameSoon(double seconds) {
    if (World* w = Current()) w->RequestFrameIn(seconds);
}

double World::SecondsUntilDue() const {
    constexpr double never = std::numeric_limits<double>::infinity();
    // Each of these queues is worked off by the next Step, so there is no time to sleep.
    if (!pendingScenes_.empty() || !startQueue_.empty() || !destroyQueue_.empty() || Input::Busy()) return 0;
    if (platform::MainThreadQueue::Main().Pending() > 0) return 0;
    double due = frameRequestedIn_ >= 0 ? frameRequestedIn_ : never;
    for (const auto& t : internals_->tasks) {
        if (t->stopped || t->finished || !t->host) continue;
        switch (t->wait) {
            case WaitKind::None:
            case WaitKind::Frame:
            // A condition can only be noticed by asking it, so it needs every frame.
            case WaitKind::Until: return 0;
            case WaitKind::Scaled:
                // Converts scaled time left into real seconds: 1 scaled second at a scale of 0.5
                // is 2 real ones. At scale 0 the clock stands still and the wait adds no due time.
                if (Time::timeScale > 0) due = std::min(due, (t->resumeAt - Time::time) / Time::timeScale);
                break;
            case WaitKind::Realtime: due = std::min(due, t->resumeAt - Time::unscaledTime); break;
        }
    }
    for (const FrameSystem* s : systems_)
        if (s) due = std::min(due, s->SecondsUntilDue());
    // A wait that is already overdue gives a negative difference, reported as 0.
    return std::max(0.0, due);
}

void World::StepFrames(int n, double step) {
    for (int i = 0; i < n; ++i) Step(step);
}

void World::QueueStart(Component* c) { startQueue_.push_back(Ref<Component>(c)); }

void World::RunStarts() {
    // Components enabled during these Starts wait for the next frame.
    std::vector<Ref<Component>> due;
    due.swap(startQueue_);
    for (auto& ref : due) {
        Component* c = ref.Get();
        // The reference no longer resolves when the component was freed after queuing.
        if (!c) continue;
        if (!c->enabledNow_) {
            c->startQueued_ = false;  // queued again when it is next enabled
            continue;
        }
        c->startQueued_ = false;
        // A component enabled again after its Start may be queued once more; Start itself must not
        // repeat.
        if (!c->started_) c->RunStart();
    }
}

void World::AddUpdatable(Component* c) {
    // An index below 0 means not listed, so repeated calls add a component once. The stored index
    // lets RemoveUpdatable find its slot without a search.
    if (c->WantsUpdate() && c->updateIndex_ < 0) {
        c->updateIndex_ = int(updatables_.size());
        updatables_.push_back(c);
    }
    if (c->WantsLateUpdate() && c->lateUpdateIndex_ < 0) {
        c->lateUpdateIndex_ = int(lateUpdatables_.size());
        lateUpdatables_.push_back(c);
    }
}

void World::RemoveUpdatable(Component* c) {
    if (c->updateIndex_ >= 0) {
        // Only a hole is left, since RunUpdates may be walking this list; it compacts the list
        // after its walk.
        updatables_[size_t(c->updateIndex_)] = nullptr;
        c->updateIndex_ = -1;
    }
    if (c->lateUpdateIndex_ >= 0) {
        lateUpdatables_[size_t(c->lateUpdateIndex_)] = nullptr;
        c->lateUpdateIndex_ = -1;
    }
}

void World::RunUpdates(bool late) {
    auto& list = late ? lateUpdatables_ : updatables_;
    // Components added during the walk wait for the next frame, while ones removed are met as
    // null.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->Alive()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
    // Compact the holes left by removals, keeping the order.
    size_t w = 0;
    // Goes to the current size, not n, so components added meanwhile are kept. From [A, null, C],
    // C moves to slot 1 and its stored index becomes 1, which RemoveUpdatable relies on.
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[w] = list[i];
        (late ? list[w]->lateUpdateIndex_ : list[w]->updateIndex_) = int(w);
        ++w;
    }
    list.resize(w);
}

// --- Routines ---------------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component* host, Routine routine) {
    // An empty routine creates no task and gives a default handle.
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = internals_->nextId++;
    task->host = Ref<Component>(host);
    task->hostKey = host;
    // From here the task owns the coroutine frame, and destroying the root is its business alone.
    task->root = routine.Release();
    task->leaf = task->root;
    RoutineTask* raw = task.get();
    internals_->tasks.push_back(std::move(task));
    const RoutineHandle handle{raw->id};
    // The routine runs at once up to its first wait, inside the caller. Started from an Update in
    // frame 10 and awaiting a frame, it goes on in frame 11, not in this frame's ResumeRoutines.
    if (ResumeTask(*raw)) raw->finished = true;
    return handle;
}

void World::StopRoutine(RoutineHandle h) {
    // Only marks, so a routine may stop itself. An unknown id matches nothing.
    for (auto& t : internals_->tasks)
        if (t->id == h.id) t->stopped = true;
}

void World::StopRoutinesOf(const Component* host) {
    for (auto& t : internals_->tasks)
        if (t->hostKey == host) t->stopped = true;
}

void World::DropRoutinesOf(const Component* host) {
    // The frames go now, while the host is still in memory: their locals may touch it on the way out.
    // The tasks stay in the list (a walk may be over it) until the next sweep.
    for (auto& t : internals_->tasks) {
        if (t->hostKey != host) continue;
        t->stopped = true;
        // A routine that is destroying its own host is still executing; its frame is left for the
        // sweep after it suspends or ends.
        if (t->running || !t->root) continue;
        t->root.destroy();
        t->root = {};
    }
}

size_t World::activeRoutineCount() const {
    size_t n = 0;
    for (auto& t : internals_->tasks)
        if (!t->stopped && !t->finished) ++n;
    return n;
}

void World::ResumeRoutines() {
    auto& tasks = internals_->tasks;
    // Routines started by a resumed one are appended beyond n and have already run up to their
    // first wait.
    const size_t n = tasks.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& t = *tasks[i];
        if (t.stopped || t.finished || t.running) continue;
        if (!t.host) {
            t.stopped = true;
            continue;
        }
        if (Time::frameCount < t.readyFrame) continue;
        bool ready = false;
        switch (t.wait) {
            case WaitKind::None:
            case WaitKind::Frame: ready = true; break;
            case WaitKind::Scaled: ready = Time::time >= t.resumeAt; break;
            case WaitKind::Realtime: ready = Time::unscaledTime >= t.resumeAt; break;
            case WaitKind::Until: ready = t.predicate(); break;
        }
        // Calling the predicate may itself have stopped this task, so the mark is checked again.
        if (!ready || t.stopped) continue;
        if (ResumeTask(t)) t.finished = true;
    }
    SweepRoutines();
}

void World::SweepRoutines() {
    auto& tasks = internals_->tasks;
    std::erase_if(tasks, [](std::unique_ptr<RoutineTask>& t) {
        if (t->running || !(t->stopped || t->finished)) return false;
        // Destroying the root runs the destructors of its locals. A root already freed by
        // DropRoutinesOf is null and is skipped.
        if (t->root) t->root.destroy();
        return true;
    });
}

// --- Destruction ----------------------------------------------------------------------------------

void World::QueueDestroy(Object* o) { destroyQueue_.emplace_back(o->InstanceSlot(), o->InstanceGeneration()); }

void World::ProcessDestroyQueue() {
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty()) {
        // Taken out before the walk, because the hooks may append to destroyQueue_. Those entries
        // form the next round of the outer loop.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto [slot, gen] : queue) {
            Object* o = Object::Resolve(slot, gen);
            if (!o) continue;  // freed with its parent already
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                // The hooks run while the object is still attached to its parent or scene; only
                // then is it released.
                g->RunDestroyHooks();
                if (g->parent())
                    g->parent()->DetachChild(g);  // frees it
                else if (g->scene())
                    g->scene()->ReleaseRoot(g);  // frees it
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                c->RunDestroy();
                auto& list = c->gameObject_->components_;
                std::erase_if(list, [&](auto& p) { return p.get() == c; });
                Object::HierarchyChanged();
            }
        }
    }
}

// --- Application ------------------------------------------------------------------------------------

namespace {
template <typename F> void ForEachActiveComponent(const std::vector<Scene*>& scenes, F&& f) {
    // Collected before any call, as weak references: a callback may destroy objects or change the
    // hierarchy, and components freed meanwhile are skipped.
    std::vector<Ref<Component>> all;
    struct Walk {
        static void Run(GameObject& g, std::vector<Ref<Component>>& out) {
            if (!g.activeInHierarchy()) return;
            for (auto& c : g.components())
                if (c->isActiveAndEnabled()) out.emplace_back(c.get());
            for (auto& ch : g.children()) Run(*ch, out);
        }
    };
    for (Scene* s : scenes)
        for (auto& r : s->rootObjects()) Walk::Run(*r, all);
    for (auto& ref : all)
        if (Component* c = ref.Get()) f(*c);
}
}  // namespace

void World::SetApplicationPaused(bool paused) {
    // Repeating the current state calls no hooks.
    if (paused_ == paused) return;
    // Set before the hooks, so applicationPaused() already gives the new state inside them.
    paused_ = paused;
    ForEachActiveComponent(AllScenes(), [&](Component& c) { c.OnApplicationPause(paused); });
    if (paused) platform::FrameCommit::Run();  // a paused phone app may be killed without another frame
}

void World::SetApplicationFocus(bool focused) {
    // No focus state is kept here, so every call is passed on, repeated ones too.
    ForEachActiveComponent(AllScenes(), [&](Component& c) { c.OnApplicationFocus(focused); });
}

}  // namespace dunmere::engine
