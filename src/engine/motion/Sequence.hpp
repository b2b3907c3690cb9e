// Sequence is a tween made of tweens, intervals and callbacks laid out on one timeline.
//
//   Sequence s = Sequence::Create();
//   s.AppendInterval(0.5f).AppendCallback([] { CheckLevelUp(); }).Append(Tween::Scale(t, 1.f, 0.2f));
//   s.Join(Tween::Fade(...));     // starts with the tween appended last
//   s.Tween().OnComplete(done);   // the sequence's own options and control
//
// Build it in the frame it is made: its layout is fixed at its first step. A tween that joins a
// sequence is played by it alone (its own Pause/Play and time mode are ignored, forever-loops count as
// one loop); its OnStart, OnUpdate and OnComplete run as it plays, each completion exactly once even
// when the sequence loops. A nested tween whose target dies drops out; the rest plays on.
// Callbacks run whenever the timeline passes them going forward (again in each Restart loop).
// Complete() plays everything out: each nested tween's end pose and OnComplete, every callback not yet
// passed, then the sequence's own OnComplete.
#pragma once

#include <functional>

#include "engine/motion/Tween.hpp"

namespace dunmere::engine::motion {

class Sequence {
public:
    Sequence() = default;
    static Sequence Create();

    Sequence& Append(motion::Tween t);  // at the end of what is there
    Sequence& Join(motion::Tween t);    // at the start of the tween appended or inserted last
    Sequence& Insert(float at, motion::Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);  // everything moves later
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // The sequence as a tween: options (SetLoops, SetUpdate, OnComplete, ...), control and awaiting.
    // Its ease shapes the whole timeline and is Linear unless set.
    motion::Tween& Tween() { return tween_; }
    float Duration() const { return tween_.Duration(); }

private:
    bool Open() const;
    motion::Tween tween_;
    double lastStart_ = 0;
};

}  // namespace dunmere::engine::motion
