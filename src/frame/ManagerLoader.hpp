// ManagerLoader is the start-up sequencer of the boot scene: it switches the managers' scene objects on
// one at a time, in list order, and waits frame by frame until the current one reports loaded.
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "frame/ManagerInstanceLoader.hpp"

namespace dunmere::frame {

class ManagerLoader : public engine::Component {
public:
    // The boot scene's managers in start-up order (scene data).
    std::vector<engine::Ref<ManagerInstanceLoader>> managers;

    // True once every entry has reported loaded; the sequence never runs again.
    bool IsFinished() const { return finished_; }
    // The entry being waited for, or -1 before the start and after the end.
    int CurrentIndex() const { return current_; }

protected:
    // Life cycle:
    //   Awake   once, when the boot scene's load completes: starts the sequence, which switches the
    //           first manager (and every Auto one after it) on in that same frame
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine LoadManagers();
    // Switches an entry's object on; false when the entry can no longer report (its object is gone).
    bool SwitchOn(size_t index);
    bool IsEntryLoaded(size_t index) const;

    bool finished_ = false;
    int current_ = -1;
};

}  // namespace dunmere::frame
