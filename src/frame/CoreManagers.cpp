/*
 * Registers, under each manager's name, a function that adds that manager's component to the game
 * object it is handed. TaskEngine has a function of its own because its picture table must be
 * filled in as well.
 */
#include "frame/CoreManagers.hpp"

#include "engine/GameObject.hpp"
#include "frame/DataManager.hpp"
#include "frame/InternetManager.hpp"
#include "frame/ManagerCatalog.hpp"
#include "frame/TimeManager.hpp"
#include "frame/util/DeviceManager.hpp"
#include "frame/util/EventSystemHelper.hpp"
#include "orders/TaskEngine.hpp"

namespace dunmere::frame {

namespace {
template <typename T> void Plain(const char* name) {
    frame::ManagerCatalog::Register(name, [](engine::GameObject& g) { g.AddComponent<T>(); });
}
}  // namespace

void RegisterCoreManagers() {
    Plain<EventSystemHelper>("EventSystemHelper");
    Plain<DeviceManager>("DeviceManager");
    Plain<TimeManager>("TimeManager");
    Plain<InternetManager>("InternetManager");
    frame::ManagerCatalog::Register("TaskEngine", [](engine::GameObject& g) {
        // The pictures of the task rows, one per task id a task can count.
        using orders::TaskId;
        // The table is assigned once AddComponent has returned, so code that runs inside
        // AddComponent sees it as the component's constructor left it. A task id that isn't listed
        // here has no entry.
        g.AddComponent<orders::TaskEngine>().taskDataSprite = {
            {TaskId::CoinSpend, "emoji:🪙"},    {TaskId::CoinEarn, "emoji:💰"},    {TaskId::GemSpend, "emoji:💎"},
            {TaskId::EnergySpend, "emoji:⚡"},  {TaskId::WatchAd, "emoji:📺"},     {TaskId::MergeItem, "emoji:✨"},
            {TaskId::ClaimFreeShop, "emoji:🛍️"}, {TaskId::ServeOrder, "emoji:🧺"}, {TaskId::BubbleBrust, "emoji:🫧"}};
    });
    Plain<DataManager>("DataManager");
}

}  // namespace dunmere::frame
