#include "orders/daily/TaskCompleteFeedback.hpp"

namespace dunmere::orders {

namespace {
TaskCompleteFeedback& Slot() {
    static TaskCompleteFeedback feedback;
    return feedback;
}
}  // namespace

void PlayTaskCompleteFeedback(const GameTaskData& task) {
    // A copy: the card may clear or replace the seam while it starts.
    if (TaskCompleteFeedback feedback = Slot()) feedback(task);
}

void SetTaskCompleteFeedback(TaskCompleteFeedback feedback) { Slot() = std::move(feedback); }

}  // namespace dunmere::orders
