// A renewal of the hot sale on a board with open orders: the open orders are walked for the stall's items,
// six deals are drawn, the end time is set and the record is written (goal: under 200 us).
#include <benchmark/benchmark.h>

#include <memory>

#include "BoardBootManagers.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "frame/DataManager.hpp"
#include "frame/PlayerData.hpp"
#include "liveops/hotsale/HotSaleManager.hpp"
#include "orders/OrdersPlayerData.hpp"

namespace {

using namespace dunmere;

class OpenOrders : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        bench::FreshPlatform();
        platform::Platform::KeyValues().SetInt("PlayerLevel", 9);
        world_ = std::make_unique<engine::World>();
        engine::Scene& scene = world_->PersistentScene();
        bench::BuildBoardBootManagers(scene);
        world_->StepFrames(3);
        // Four stacks of orders asking for two items each of the stall's chains, as a mid-game strip does.
        auto& stacks = frame::DataManager::GameplayData().ordersPlayerData.stackOrdersPlayerData.stackOrdersData;
        const int chains[] = {16, 17, 21, 18};
        for (int s = 0; s < 4; ++s) {
            orders::StackOrderPlayerData stack;
            stack.stackId = s + 1;
            orders::OrderPlayerData order;
            order.orderItems = {{chains[s], 4 + s % 2}, {chains[(s + 1) % 4], 3}};
            stack.orderDatas.push_back(order);
            stacks[s + 1] = stack;
        }
        sale_ = &bench::Manager<liveops::hotsale::HotSaleManager>(scene, "HotSaleManager", frame::LoadingType::Manual);
        world_->StepFrames(2);
    }
    void TearDown(const benchmark::State&) override {
        world_.reset();
        bench::EndPlatform();
    }

protected:
    std::unique_ptr<engine::World> world_;
    liveops::hotsale::HotSaleManager* sale_ = nullptr;
};

BENCHMARK_DEFINE_F(OpenOrders, HotSaleRefresh)(benchmark::State& state) {
    for (auto _ : state) {
        sale_->ResetAllDeal();
        benchmark::DoNotOptimize(sale_->PlayerData().dealPlayerDatas.data());
    }
    if (sale_->PlayerData().dealPlayerDatas.size() != 6) state.SkipWithError("the stall did not draw six deals");
}
BENCHMARK_REGISTER_F(OpenOrders, HotSaleRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
