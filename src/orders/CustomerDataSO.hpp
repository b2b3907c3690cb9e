// CustomerDataSO is the table of customer figures shown on order cards: a face and a name per character.
// It is checked when it is read; a customer without a row is shown as the default figure.
#pragma once

#include <string>
#include <vector>

#include "orders/OrderTypes.hpp"
#include "platform/JsonRecord.hpp"

namespace dunmere::data {
class ContentValue;
}

namespace dunmere::orders {

struct Customer {
    std::string customerImage;  // sprite name
    std::string customerName;
    std::string background = "#F3D9A4";  // the plate behind the face
    bool operator==(const Customer&) const = default;
};
DUNMERE_RECORD(Customer, customerImage, customerName, background)

class CustomerDataSO {
public:
    struct CustomerData {
        CharacterId customerType = CharacterId::None;
        orders::Customer customer;
    };
    std::vector<CustomerData> customers;
    orders::Customer defaultCustomer{"emoji:🙂", "Guest"};

    // The figure of the first row for the customer; the default figure, with a log line, when there is none.
    const orders::Customer& GetCustomer(CharacterId customerType) const;

    // Reads {"defaultCustomer": {...}, "customers": [{"customerType": n, "customer": {...}}, ...]}. A row
    // without a known customer or face is left out and a repeated customer keeps its first row, each with
    // an error line.
    static CustomerDataSO Load(const std::string& file);
    static CustomerDataSO Read(const data::ContentValue& root);
};

}  // namespace dunmere::orders
