/*
 * Builds the table of customer figures from content and looks figures up in it. Load opens the
 * file and passes its root to Read, which admits a row only after its customer number, face and
 * uniqueness are checked. GetCustomer can therefore take the first match, and falls back to the
 * default figure.
 */
#include "orders/CustomerDataSO.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/ContentReader.hpp"

namespace dunmere::orders {

// The result refers into this table, so it must not be kept past a change to the rows or the
// table's end. None gets the default figure without a log line.
const Customer& CustomerDataSO::GetCustomer(CharacterId customerType) const {
    auto row = std::find_if(customers.begin(), customers.end(), [&](const auto& r) { return r.customerType == customerType; });
    if (row != customers.end()) return row->customer;
    if (customerType != CharacterId::None)
        spdlog::error("orders: no customer figure for {}; the default figure is shown", platform::json_detail::EnumName(customerType));
    return defaultCustomer;
}

CustomerDataSO CustomerDataSO::Load(const std::string& file) {
    const auto content = data::ContentReader::Open(file, "every customer shows the default figure");
    return Read(content.Root());
}

CustomerDataSO CustomerDataSO::Read(const data::ContentValue& root) {
    CustomerDataSO table;
    root.ReadMember("defaultCustomer", table.defaultCustomer);
    for (const data::ContentValue& row : root["customers"].Elements()) {
        CustomerData read;
        int number = 0;
        row.ReadMember("customerType", number);
        read.customerType = CharacterId(number);
        row.ReadMember("customer", read.customer);
        if (number <= 0 || platform::json_detail::EnumName(read.customerType).empty()) {
            row.Error("not a customer; the row is left out");
            continue;
        }
        // This test precedes the duplicate test, so a faceless row does not claim its customer: a
        // later complete row for the same customer is still accepted.
        if (read.customer.customerImage.empty()) {
            row.Error("a customer needs a face; the row is left out");
            continue;
        }
        if (std::any_of(table.customers.begin(), table.customers.end(), [&](const auto& r) { return r.customerType == read.customerType; })) {
            row.Error("the customer has a row already; the first one counts");
            continue;
        }
        table.customers.push_back(std::move(read));
    }
    return table;
}

}  // namespace dunmere::orders
