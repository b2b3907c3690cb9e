/*
 * Keeps one listener list per task id and turns currency events into publishes on the same lists.
 * A currency callback goes through HandleCurrencyEvent to InvokeAction, so its listeners are
 * called just like those of a direct publish.
 */
#include "orders/TaskEngine.hpp"

#include "economy/currency/Currency.hpp"
#include "frame/DataManager.hpp"

namespace dunmere::orders {

void TaskEngine::OnManagerAwake() { RegisterCurrencyEventHandlers(); }

void TaskEngine::RegisterAction(TaskId id, const engine::Object* owner, std::string key, Callback callback) {
    // The index operator makes the list when the id is new. The other methods use find instead, so
    // asking about or publishing an unknown id leaves the map unchanged.
    taskActionDict[id].Register(owner, std::move(key), std::move(callback));
}

void TaskEngine::DeregisterAction(TaskId id, const engine::Object* owner, const std::string& key) {
    if (auto it = taskActionDict.find(id); it != taskActionDict.end()) it->second.Unregister(owner, key);
}

void TaskEngine::InvokeAction(TaskId id, const BaseTaskTriggerData& data) {
    auto it = taskActionDict.find(id);
    if (it == taskActionDict.end()) return;
    it->second.Invoke(data);
}

std::string TaskEngine::GetTaskSprite(TaskId id) const {
    auto it = taskDataSprite.find(id);
    return it == taskDataSprite.end() ? std::string() : it->second;
}

size_t TaskEngine::ListenerCount(TaskId id) const {
    auto it = taskActionDict.find(id);
    return it == taskActionDict.end() ? 0 : it->second.Count();
}

// The amount becomes the record's value: a CoinSpend event of 30 reaches listeners as taskId
// CoinSpend, value 30.
void TaskEngine::HandleCurrencyEvent(TaskId id, int value) { InvokeAction(id, BaseTaskTriggerData(id, value)); }

void TaskEngine::RegisterCurrencyEventHandlers() {
    // The currencies live with DataManager, which the boot list starts before the engine.
    frame::DataManager* data = frame::DataManager::Instance();
    // Without a DataManager nothing is remembered, so a later call can still build the bridge; a
    // repeated call for the same one adds no second subscription.
    if (!data || bridgedDataManager_.Get() == data) return;
    bridgedDataManager_ = data;
    auto bridge = [this](economy::Currency* currency, TaskId earned, TaskId spent) {
        if (!currency) return;
        currency->RegisterOnCurrencyEarnedEvent(this, "TaskEngine", [this, earned](int v) { HandleCurrencyEvent(earned, v); });
        currency->RegisterOnCurrencySpendEvent(this, "TaskEngine", [this, spent](int v) { HandleCurrencyEvent(spent, v); });
    };
    bridge(frame::DataManager::Coin(), TaskId::CoinEarn, TaskId::CoinSpend);
    bridge(frame::DataManager::Gems(), TaskId::GemEarn, TaskId::GemSpend);
    bridge(frame::DataManager::Energy(), TaskId::EnergyEarn, TaskId::EnergySpend);
}

}  // namespace dunmere::orders
