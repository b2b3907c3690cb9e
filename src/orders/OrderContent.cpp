/*
 * Turns the two content files into the scene data an OrderManager starts from. LoadOrderContent
 * reads the customers first, then builds one generator per usable entry and appends it in file
 * order. ReadGenerator picks the concrete class by kind, fills that class's own fields and
 * finishes with the unlock level shared by all kinds. This has to happen before the manager's
 * StartUp, which walks the generators a single time.
 */
#include "orders/OrderContent.hpp"

#include "data/ContentReader.hpp"
#include "orders/OrderManager.hpp"
#include "orders/generators/AutoMaxItemOrderGenerator.hpp"
#include "orders/generators/PoolOrderGenerator.hpp"
#include "orders/generators/StackOrdersGenerator.hpp"

namespace dunmere::orders {

namespace {

// The customer stays a plain number here so that it can be checked before it is used as a
// CharacterId key.
struct CustomerUnlock {
    int customerType = 0;
    int earnedXP = 0;
};
DUNMERE_RECORD(CustomerUnlock, customerType, earnedXP)

void ReadCustomers(OrderManager& manager, const std::string& file) {
    // The same file serves twice: this call takes the figures, and the code below reads the unlock
    // rows and marker sprites.
    manager.customerDataSO = CustomerDataSO::Load(file);
    const auto content = data::ContentReader::Open(file, "no customer takes orders");
    const data::ContentValue root = content.Root();
    for (const data::ContentValue& row : root["customerUnlockDatas"].Elements()) {
        CustomerUnlock unlock;
        if (!row.Read(unlock)) continue;
        const auto customer = CharacterId(unlock.customerType);
        if (unlock.customerType <= 0 || platform::json_detail::EnumName(customer).empty()) {
            row.Error("not a customer; the row is left out");
            continue;
        }
        // Tested before the assignment below, which would otherwise replace the first row's XP
        // with the later one's.
        if (manager.customerUnlockDatas.count(customer)) {
            row.Error("the customer is listed already; the first row counts");
            continue;
        }
        manager.customerUnlockDatas[customer] = unlock.earnedXP;
    }
    std::string inOrder, inCompletedOrder;
    root["orderItemStateSprites"].ReadMember("InOrder", inOrder);
    root["orderItemStateSprites"].ReadMember("InCompletedOrder", inCompletedOrder);
    // An unnamed sprite gets no entry, so TryToGetOrderItemStateSprite reports false for that
    // state instead of handing out an empty name.
    if (!inOrder.empty()) manager.orderItemStateSpriteDict[board::OrderItemState::InOrder] = inOrder;
    if (!inCompletedOrder.empty()) manager.orderItemStateSpriteDict[board::OrderItemState::InCompletedOrder] = inCompletedOrder;
}

// A null result only means the kind is not one of the stacks; ReadGenerator then tries the others
// before it reports an error.
std::unique_ptr<StackOrdersGenerator> MakeStacks(const std::string& kind) {
    if (kind == "stacks") return std::make_unique<OrderStacksOrderGenerator>();
    if (kind == "heroStacks") return std::make_unique<HeroStacksOrderGenerator>();
    if (kind == "materialStacks") return std::make_unique<MaterialOrderStacksOrderGenerator>();
    return nullptr;
}

std::unique_ptr<BaseOrderGenerator> ReadGenerator(const data::ContentValue& entry) {
    std::string kind;
    entry.ReadMember("kind", kind);
    std::unique_ptr<BaseOrderGenerator> made;
    if (auto stacks = MakeStacks(kind)) {
        entry.ReadMember("stacks", stacks->stackOrdersDataSOs);
        // The stack data is read before this move, because the base pointer no longer gives access
        // to stackOrdersDataSOs.
        made = std::move(stacks);
    } else if (kind == "pool") {
        auto pool = std::make_unique<PoolOrderGenerator>();
        entry.ReadMember("poolId", pool->poolId);
        entry.ReadMember("startXpPoints", pool->startXpPoints);
        entry.ReadMember("endXpPoints", pool->endXpPoints);
        std::string dataFile;
        if (entry.ReadMember("data", dataFile)) {
            const auto poolContent = data::ContentReader::Open(dataFile, "the pool makes no orders");
            poolContent.Root().Read(pool->poolOrdersDataSO);
        }
        made = std::move(pool);
    } else if (kind == "auto") {
        auto watcher = std::make_unique<AutoMaxItemOrderGenerator>();
        entry.ReadMember("orderSpawnDatas", watcher->orderSpawnDatas);
        made = std::move(watcher);
    } else {
        entry.Error("an unknown kind of generator (stacks, heroStacks, materialStacks, pool, auto); it is left out");
        return nullptr;
    }
    entry.ReadMember("unlockAt", made->unlockAt);
    return made;
}

}  // namespace

// Generators are appended, never replaced, so a second call on the same manager would list them
// twice.
void LoadOrderContent(OrderManager& manager, const std::string& customersFile, const std::string& generatorsFile) {
    ReadCustomers(manager, customersFile);
    const auto content = data::ContentReader::Open(generatorsFile, "no orders are made");
    for (const data::ContentValue& entry : content.Root()["generators"].Elements())
        if (auto generator = ReadGenerator(entry)) manager.orderGenerators.push_back(std::move(generator));
    // Runs after the loop so that an automatic generator from the file, with its own spawn data,
    // is preferred. The added one stands last and so starts after all the others.
    if (!manager.GetOrderGenerator<AutoMaxItemOrderGenerator>())
        manager.orderGenerators.push_back(std::make_unique<AutoMaxItemOrderGenerator>());
}

}  // namespace dunmere::orders
