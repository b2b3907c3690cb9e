/*
 * Builds the board on which source tests run and gives them control of time, energy and saved
 * records. Construction first completes the board options, then adds the time manager, starts its
 * timer from the fake clock and sets the energy. From then on, time is meant to move through Pass,
 * which advances the clock and the frames together.
 */
#include "SourceWorld.hpp"

#include "board/sources/AutomaticSourceItem.hpp"
#include "board/sources/SourceKind.hpp"
#include "data/SimpleSourceDataSO.hpp"
#include "economy/currency/CurrencyTimeBaseEnergy.hpp"
#include "engine/GameObject.hpp"
#include "engine/Scene.hpp"
#include "frame/ManagerInstanceLoader.hpp"
#include "frame/TimeManager.hpp"
#include "platform/Platform.hpp"

namespace dunmere::board::sources::testing {

namespace {
fakes::BoardWorld::Options WithTappedSources(fakes::BoardWorld::Options options) {
    // The kind's asset class must be known before the catalogues are read.
    RegisterSourceKind();
    // The caller's options are taken by value and extended, so a template set for this type is
    // replaced while other templates stay.
    options.templates[ItemType::SimpleSource] = BuildSourceObject;
    options.catalogues.insert(options.catalogues.begin(), SOURCE_CATALOGUE);
    return options;
}
}  // namespace

SourceWorld::SourceWorld(Options o) : BoardWorld(WithTappedSources(std::move(o))) {
    AddManager<frame::TimeManager>("TimeManager", frame::LoadingType::Auto);
    world().StepFrames(1);
    // Starting the timer from the fake clock makes Now follow the time that tests advance, not
    // real time.
    frame::TimeManager::StartTimer(clock().UtcNow());
    SetEnergy(100);
}

support::FakeClock& SourceWorld::clock() { return dynamic_cast<support::FakeClock&>(platform::Platform::Clock()); }

platform::DateTime SourceWorld::Now() const { return frame::TimeManager::Now(); }

void SourceWorld::Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        // The clock moves first, so the tick that falls within the following four frames of 0.25 s
        // sees the new second.
        clock().AdvanceSeconds(1);
        world().StepFrames(4, 0.25);
    }
}

SimpleSourceItem& SourceWorld::PlaceSource(ItemId id, int row, int column) {
    return dynamic_cast<SimpleSourceItem&>(Place(id, row, column));
}

SimpleSourceItem* SourceWorld::SourceAt(int row, int column) {
    return dynamic_cast<SimpleSourceItem*>(At(row, column).baseItem());
}

int SourceWorld::Count(ItemId id) {
    int n = 0;
    for (BaseItem* item : registry().GetBoardItems())
        if (item->itemId() == id) ++n;
    return n;
}

int SourceWorld::Energy() const { return frame::DataManager::Energy()->Value(); }
void SourceWorld::SetEnergy(int value) { frame::DataManager::Energy()->SetValue(value); }

// Starts from a full first stack and an unused bag, then overwrites top-level members. A nested
// value such as itemSpawnDatas is replaced whole, and nothing is checked, so tests can also write
// out-of-range values.
std::string SourceWorld::SourceRecord(ItemId id, const nlohmann::ordered_json& members) const {
    const auto* asset = ItemDataSOHandler::Instance()->GetBaseItemDataSO(id);
    const auto& source = dynamic_cast<const data::SimpleSourceDataSO&>(*asset);
    std::unique_ptr<ChargedSourcePlayerData> record;
    // The two kinds save different record types, so the asset's type decides which one is written.
    if (asset->Itemtype == ItemType::AutomaticSource)
        record = std::make_unique<AutoSpawnItemSourcePlayerData>();
    else
        record = std::make_unique<SimpleSourcePlayerData>();
    record->itemId = id;
    record->itemSpawnRemain = source.Stack(1).spawnCount;
    record->ResetItemSpawnDatas(source.spawnItemDatas);
    auto j = record->ToJson();
    for (auto& [key, value] : members.items()) j[key] = value;
    return j.dump();
}

size_t SourceWorld::TickSubscribers() const { return frame::TimeManager::Instance()->TickSubscriberCount(); }

}  // namespace dunmere::board::sources::testing
