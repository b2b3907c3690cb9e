/*
 * Builds a tween whose shape is a timeline of child tweens and callbacks. The Sequence methods add
 * entries and grow the core's duration until playing starts. From then on Apply turns eased
 * progress into a time on that line, and Play moves the children there with Goto. last_ holds the
 * time of the previous pass; comparing with it gives the direction and tells which callbacks have
 * been passed.
 */
#include "engine/motion/Sequence.hpp"

#include <algorithm>
#include <vector>

#include "engine/motion/TweenSystem.hpp"

namespace dunmere::engine::motion {
namespace {

class SequenceShape final : public TweenShape {
public:
    struct Entry {
        double start;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
    };

    explicit SequenceShape(TweenCore& owner) : owner_(owner) {}

    void Add(Entry e) {
        // Ordered by start, stable: what starts together plays in the order it was added.
        auto at = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                                   [](double s, const Entry& x) { return s < x.start; });
        entries_.insert(at, std::move(e));
    }
    void Shift(double by) {
        for (Entry& e : entries_) e.start += by;
    }

    void Capture(bool, bool) override {}

    void Apply(double eased, int) override { Play(eased * owner_.duration, true); }

    void Rewind() override {
        Play(0, false);
        // From a last_ of -1, Play(0) counts as a forward pass and leaves 0 behind. Without this
        // reset, callbacks at 0 would then be skipped.
        last_ = -1;
    }

    void ForEachChild(const std::function<void(TweenCore&)>& fn) override {
        for (Entry& e : entries_)
            if (e.tween) fn(*e.tween);
    }

private:
    // Moves the timeline to `time`. Forward passes run in timeline order and fire the callbacks passed;
    // backward passes (yoyo, rewinding) pose in reverse order and fire nothing.
    void Play(double time, bool callbacks) {
        const bool forward = time >= last_;
        const double from = last_;
        last_ = (forward || time > 0) ? time : -1;  // back at the start: callbacks at 0 fire again
        const size_t n = entries_.size();
        for (size_t k = 0; k < n; ++k) {
            Entry& e = entries_[forward ? k : n - 1 - k];
            if (!e.tween) {
                // The range excludes its lower end so that nothing fires twice: a pass from 1 to 2
                // fires a callback at 2, while one at 1 fired in the pass before.
                if (forward && callbacks && e.callback && from < e.start && e.start <= time) {
                    std::function<void()> f = e.callback;
                    f();
                    // The callback may have ended the sequence, in which case the remaining
                    // entries must not be played.
                    if (owner_.done) return;
                }
                continue;
            }
            TweenCore& child = *e.tween;
            if (child.done) continue;
            const double local = time - e.start;
            if (forward && local < 0) continue;
            // Going back past its start, a child that has played must still be posed at 0, so only
            // an unstarted one is skipped.
            if (!child.started && local < 0) continue;
            // A long frame may jump past a child's end, and clamping still gives it its last pose:
            // start 1, span 0.5 and time 2 give local 1, played at 0.5.
            const double at = std::clamp(local, 0.0, child.Span());
            if (child.started && child.position == at) continue;  // already posed there
            if (!child.TargetsAlive()) {
                child.KillSilently();
                continue;
            }
            child.Goto(at);
            if (owner_.done) return;
        }
    }

    TweenCore& owner_;
    std::vector<Entry> entries_;
    double last_ = -1;
};

// The cast is unchecked: the core must be one made by Sequence::Create, which gives it this shape.
SequenceShape& ShapeOf(TweenCore& core) { return static_cast<SequenceShape&>(*core.shape); }

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<TweenCore>();
    core->shape = std::make_unique<SequenceShape>(*core);
    // Progress times duration is the timeline's clock, so any other ease would make all children
    // run unevenly.
    core->ease = Ease::Linear;
    TweenSystem::Current().Add(core);
    Sequence s;
    s.tween_ = motion::Tween(core);
    return s;
}

bool Sequence::Open() const {
    const TweenCore* c = tween_.core();
    return c && !c->done && !c->started && c->position == 0;
}

Sequence& Sequence::Insert(float at, motion::Tween t) {
    TweenCore* child = t.core();
    TweenCore* self = tween_.core();
    // A refused tween is left untouched, still independent of this sequence. The parent test keeps
    // a child from being placed in two timelines.
    if (!Open() || !child || child == self || child->done || child->parent || child->started) return *this;
    child->parent = self;
    child->position = 0;
    // An endless child would leave the sequence without a finite duration, so it plays once.
    if (child->loops < 0) child->loops = 1;
    const double start = std::max(0.0, double(at));
    ShapeOf(*self).Add({start, std::static_pointer_cast<TweenCore>(child->shared_from_this()), nullptr});
    self->duration = std::max(self->duration, start + child->Span());
    // Join reads this. Callbacks and appended intervals leave it alone, so a Join after them still
    // lines up with the last tween inserted: after appending 1 s and 2 s tweens, it starts at 1.
    lastStart_ = start;
    return *this;
}

Sequence& Sequence::Append(motion::Tween t) {
    if (!Open()) return *this;
    return Insert(float(tween_.core()->duration), std::move(t));
}

Sequence& Sequence::Join(motion::Tween t) { return Insert(float(lastStart_), std::move(t)); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (Open()) tween_.core()->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!Open() || seconds <= 0) return *this;
    // Entries, duration and lastStart_ move together, or a later Append or Join would land at the
    // wrong time.
    ShapeOf(*tween_.core()).Shift(seconds);
    tween_.core()->duration += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!Open() || !fn) return *this;
    const double start = std::max(0.0, double(at));
    ShapeOf(*tween_.core()).Add({start, nullptr, std::move(fn)});
    // A callback beyond the current end lengthens the timeline, so that playing reaches it.
    tween_.core()->duration = std::max(tween_.core()->duration, start);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!Open()) return *this;
    return InsertCallback(float(tween_.core()->duration), std::move(fn));
}

}  // namespace dunmere::engine::motion
