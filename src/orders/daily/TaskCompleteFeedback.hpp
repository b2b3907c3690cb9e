// The task-complete feedback seam: daily tasks call PlayTaskCompleteFeedback when a task completes (its
// reward already paid), and the feedback manager that flies the task-complete cards fills it while it
// lives. With nothing filled a completion shows no card.
#pragma once

#include <functional>

#include "orders/TaskEngine.hpp"

namespace dunmere::orders {

using TaskCompleteFeedback = std::function<void(const GameTaskData& task)>;

void PlayTaskCompleteFeedback(const GameTaskData& task);
// Fills the seam (an empty function clears it).
void SetTaskCompleteFeedback(TaskCompleteFeedback feedback);

}  // namespace dunmere::orders
