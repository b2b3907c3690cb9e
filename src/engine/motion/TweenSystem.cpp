/*
 * Steps the tweens that have no parent once a frame and finds tweens by their target. active_
 * shares ownership of the cores, while byTarget_ holds weak references under the target's id and
 * keeps nothing alive. An ended tween leaves the index through Forget but stays in active_ until a
 * step clears it out.
 */
#include "engine/motion/TweenSystem.hpp"

#include <algorithm>
#include <limits>

#include "engine/Time.hpp"
#include "engine/motion/TweenCore.hpp"

namespace dunmere::engine::motion {
namespace {

// Cuts the tie to the system without running anything: handles may outlive the World.
void Detach(TweenCore& core) {
    // Without a system a core skips Forget, so it does not reach into a destroyed one.
    core.system = nullptr;
    core.done = true;
    core.onStart = core.onUpdate = core.onComplete = core.onKill = nullptr;
    if (core.shape) core.shape->ForEachChild(Detach);
}

}  // namespace

TweenSystem::~TweenSystem() {
    for (auto& core : active_) Detach(*core);
}

TweenSystem& TweenSystem::Current() { return World::Current()->Service<TweenSystem>(); }

void TweenSystem::Add(const std::shared_ptr<TweenCore>& core) {
    core->system = this;
    active_.push_back(core);
}

void TweenSystem::Step(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    // The count is taken up front, so a tween made by a callback gets its first step next frame.
    // Indexing stays valid when adding it moves the storage.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> core = active_[i];  // kept alive while its callbacks run
        if (core->done || core->parent) continue;
        if (!core->TargetsAlive()) {
            core->KillSilently();
            continue;
        }
        // Tested after the life check, so a paused tween still goes when its target dies.
        if (!core->playing) continue;
        core->Goto(core->position + (core->unscaled ? Time::unscaledDeltaTime : Time::deltaTime));
    }
    std::erase_if(active_, [](const std::shared_ptr<TweenCore>& c) { return c->done || c->parent; });
}

double TweenSystem::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& core : active_) {
        if (core->done || core->parent || !core->playing) continue;
        // A delayed call does nothing until its end; a tween nothing until its delay is over.
        const double quiet = (core->shape ? core->delay : core->Span()) - core->position;
        // With 1.5 seconds left at time scale 0.5 the result is 3 real seconds. At time scale 0 a
        // scaled tween still waiting sets no limit, and infinity means no tween will fall due.
        if (quiet <= 0) return 0;
        if (core->unscaled)
            due = std::min(due, quiet);
        else if (Time::timeScale > 0)
            due = std::min(due, quiet / Time::timeScale);
    }
    return due;
}

void TweenSystem::IndexTarget(TweenCore& core) {
    if (core.hasTarget) byTarget_[core.targetKey].push_back(core.weak_from_this());
}

void TweenSystem::Forget(TweenCore& core) {
    if (!core.hasTarget) return;
    auto it = byTarget_.find(core.targetKey);
    if (it == byTarget_.end()) return;
    std::erase_if(it->second, [&](const std::weak_ptr<TweenCore>& w) {
        auto c = w.lock();
        return !c || c.get() == &core;
    });
    if (it->second.empty()) byTarget_.erase(it);
}

int TweenSystem::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    auto it = byTarget_.find(target->InstanceId());
    if (it == byTarget_.end()) return 0;
    // The list is taken out first because each kill calls Forget, which edits the indexed list.
    // Tweens that callbacks start on this target go into a new list and are not killed.
    std::vector<std::weak_ptr<TweenCore>> found = std::move(it->second);
    byTarget_.erase(it);
    int n = 0;
    for (auto& w : found)
        if (auto c = w.lock(); c && !c->done) {
            c->Kill(complete);
            ++n;
        }
    return n;
}

void TweenSystem::KillAll(bool complete) {
    // A copy, since callbacks may add tweens meanwhile. Nested tweens are skipped because their
    // sequence ends them.
    std::vector<std::shared_ptr<TweenCore>> all = active_;
    for (auto& c : all)
        if (!c->parent) c->Kill(complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
    if (!target) return false;
    auto it = byTarget_.find(target->InstanceId());
    if (it == byTarget_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const std::weak_ptr<TweenCore>& w) {
        auto c = w.lock();
        return c && !c->done;
    });
}

// Ended and nested tweens can linger in active_ until the next step, so they are filtered out;
// paused ones count.
int TweenSystem::activeCount() const {
    return int(std::count_if(active_.begin(), active_.end(),
                             [](const std::shared_ptr<TweenCore>& c) { return !c->done && !c->parent; }));
}

}  // namespace dunmere::engine::motion
