// The tutorial layer over a full 7 x 9 board under the game's interface, in a 540 x 960 window: a merge
// step shown with its overlay, the holes over the pair, the hand's drag loop and the dialogue bubble.
//   BM_BoardFrameWithATutorialStep   one frame with its draw list (goal: under 1 ms)
//   BM_StepFromTriggerToFirstFrame   the start of the tutorial at its trigger until the first frame that
//                                    shows the step (goal: under 2 ms)
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "data/ContentReader.hpp"
#include "engine/GameObject.hpp"
#include "engine/Render.hpp"
#include "engine/World.hpp"
#include "frame/ui/MainUIManager.hpp"
#include "scenes/main/TutorialLayer.hpp"
#include "tutorial/Tutorial.hpp"
#include "tutorial/TutorialContent.hpp"
#include "tutorial/TutorialManager.hpp"
#include "tutorial/TutorialView.hpp"

namespace {

using namespace dunmere;

constexpr auto TYPE = tutorial::TutorialType::FirstOrderServe;
constexpr const char* MERGE_STEP = R"({"tutorials": [{"type": "FirstOrderServe", "scene": "board", "steps": [
    {"kind": "MergeTutorialStep", "isDynamicFindCell": true, "itemId": {"categoryId": 16, "tier": 2},
     "findItem": {"firstItemType": "ServableItem", "secondItemType": "ServableItem"},
     "firstCell": [0, 0], "secondCell": [0, 5],
     "stepDatas": [
      {"kind": "BoardHighlighterStepData", "isMerge": true, "requiredMask": true},
      {"kind": "ChangeCellLayerStepData", "isMerge": true, "isDropCell": true},
      {"kind": "TutorialDialogueViewStepData", "location": [0.5, 0.2],
       "dialogueText": "Drag one wheat onto the other to merge them."}]}]}]})";

class TutorialOverTheBoard : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world_ = bench::BoardUnderTheInterface(grid_, [](engine::GameObject& registryObject) {
            scenes::main::BuildTutorialLayer(registryObject, *registryObject.GetComponent<frame::ui::MainUIManager>());
        });
        engine::Scene& boot = world_->PersistentScene();
        boot.CreateGameObject("TutorialManager")->AddComponent<tutorial::TutorialManager>();
        const auto file = data::ContentReader::Parse(MERGE_STEP, "bench");
        tutorial::BuildTutorials(*boot.CreateGameObject("Tutorials"), file.Root(), tutorial::BOARD_TUTORIALS, 9, 7);
        world_->StepFrames(2);
        Manager().StartTutorial(TYPE);
        world_->StepFrames(3);
        shown_ = View().IsHighlighterShown(tutorial::HighlighterType::BoardHighlighter);
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        bench::EndPlatform();
    }

    static tutorial::TutorialManager& Manager() { return *tutorial::TutorialManager::Instance(); }
    static tutorial::TutorialView& View() { return *tutorial::TutorialView::Current(); }

    data::DefaultGridData grid_;
    std::unique_ptr<engine::World> world_;
    bool shown_ = false;
    engine::DrawList list_;
};

BENCHMARK_DEFINE_F(TutorialOverTheBoard, BM_BoardFrameWithATutorialStep)(benchmark::State& state) {
    if (!shown_) return state.SkipWithError("the step was not shown");
    bench::TimeFrames(state, *world_, list_, [] {});
}

BENCHMARK_DEFINE_F(TutorialOverTheBoard, BM_StepFromTriggerToFirstFrame)(benchmark::State& state) {
    if (!shown_) return state.SkipWithError("the step was not shown");
    for (auto _ : state) {
        state.PauseTiming();
        Manager().ForceFullyStopTutorial();
        world_->StepFrames(1);
        state.ResumeTiming();
        Manager().StartTutorial(TYPE);
        // The step activates in the frame after its start; the holes are cut at once.
        while (!View().IsHighlighterShown(tutorial::HighlighterType::BoardHighlighter)) world_->Step(1.0 / 60.0);
        engine::Renderer::BuildFrame(list_);
        benchmark::DoNotOptimize(list_.commands.data());
    }
}

BENCHMARK_REGISTER_F(TutorialOverTheBoard, BM_BoardFrameWithATutorialStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_REGISTER_F(TutorialOverTheBoard, BM_StepFromTriggerToFirstFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
