// A component that counts how often it was called back: the owner of a listener a test registers.
#pragma once

#include "engine/Component.hpp"

namespace dunmere::support {

class CallCounter : public engine::Component {
public:
    int calls = 0;
    void Changed() { ++calls; }

protected:
    bool WantsUpdate() const override { return false; }
};

}  // namespace dunmere::support
