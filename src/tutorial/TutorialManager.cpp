#include "tutorial/TutorialManager.hpp"

namespace dunmere::tutorial {

void TutorialManager::StartTutorial(TutorialType type) { requested.push_back(type); }

}  // namespace dunmere::tutorial
