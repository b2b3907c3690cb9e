/*
 * Checks who may take orders and how they are drawn. The manager keeps a queue of unlocked
 * customers, from which a pick takes the front one and to which an add returns it at the back. The
 * customer table is read from JSON, where a bad row is logged and skipped without losing the good
 * ones.
 */
#include <gtest/gtest.h>

#include "data/ContentReader.hpp"
#include "orders/OrdersWorld.hpp"
#include "support/ErrorLines.hpp"

using namespace dunmere;
using namespace dunmere::orders;

TEST(Customers, TheQueueHoldsTheUnlockedCustomersInTableOrderEachOnce) {
    fakes::OrdersWorld w;
    // No XP earned: only the customers free from the start take orders.
    w.manager->customerUnlockDatas[CharacterId::Alex] = 0;
    w.manager->customerUnlockDatas[CharacterId::Mia] = 100;
    w.manager->customerUnlockDatas[CharacterId::Eli] = 0;
    w.Start();
    using Queue = std::vector<CharacterId>;
    EXPECT_EQ(w.manager->RemainingCustomers(), (Queue{CharacterId::Alex, CharacterId::Eli}));
    // None of these three calls changes the queue: Alex is already waiting, None is no customer,
    // and Tom is not in it.
    w.manager->AddCustomer(CharacterId::Alex);
    w.manager->AddCustomer(CharacterId::None);
    w.manager->RemoveCustomer(CharacterId::Tom);
    EXPECT_EQ(w.manager->RemainingCustomers(), (Queue{CharacterId::Alex, CharacterId::Eli}));

    CharacterId picked = CharacterId::Tom;
    ASSERT_TRUE(w.manager->TryToPickCustomer(picked));
    EXPECT_EQ(picked, CharacterId::Alex);
    // The pick took Alex out, so this add is no duplicate and places him behind Eli.
    w.manager->AddCustomer(CharacterId::Alex);
    EXPECT_EQ(w.manager->RemainingCustomers(), (Queue{CharacterId::Eli, CharacterId::Alex}));
    w.manager->RemoveCustomer(CharacterId::Eli);
    w.manager->RemoveCustomer(CharacterId::Alex);
    EXPECT_FALSE(w.manager->TryToPickCustomer(picked));
    // A failed pick overwrites its argument; without that, the caller would still see Alex from
    // the earlier pick.
    EXPECT_EQ(picked, CharacterId::None);
}

TEST(Customers, TheTableLeavesOutBadRowsAndShowsTheDefaultForAMissingCustomer) {
    support::ErrorLines log;
    const auto file = data::ContentReader::Parse(R"({"customers": [
        {"customerType": 1, "customer": {"customerImage": "emoji:👨", "customerName": "Alex"}},
        {"customerType": 1, "customer": {"customerImage": "emoji:👦", "customerName": "Second Alex"}},
        {"customerType": 99, "customer": {"customerImage": "emoji:👽", "customerName": "Nobody"}},
        {"customerType": 2, "customer": {"customerName": "Faceless"}}]})", "customers.json");
    const CustomerDataSO table = CustomerDataSO::Read(file.Root());
    ASSERT_EQ(table.customers.size(), 1u);
    EXPECT_EQ(table.GetCustomer(CharacterId::Alex).customerName, "Alex");
    // Row numbers count from 0: row 1 repeats type 1, row 2 has an unknown type and row 3 lacks an
    // image. The first row of a repeated type is the one kept.
    for (const char* row : {"customers[1]", "customers[2]", "customers[3]"}) EXPECT_TRUE(log.Has(row)) << row << "\n" << log.Text();
    // A customer without a row is shown as the default figure, with a line naming it.
    EXPECT_EQ(table.GetCustomer(CharacterId::Mia).customerImage, table.defaultCustomer.customerImage);
    EXPECT_TRUE(log.Has("Mia"));
}
