// Reads the orders' designer data from content/orders/: the customers (figures, the XP from which each
// takes orders, the cell marker sprites) and the generators in their start order with their data.
#pragma once

#include <string>

namespace dunmere::orders {

class OrderManager;

inline constexpr const char* CUSTOMERS_FILE = "orders/customers.json";
inline constexpr const char* GENERATORS_FILE = "orders/generators.json";

// Fills the manager's scene data. A generator entry of an unknown kind is left out with an error line; an
// automatic generator is added at the end when the file names none, since every serve reports to it.
void LoadOrderContent(OrderManager& manager, const std::string& customersFile = CUSTOMERS_FILE,
                      const std::string& generatorsFile = GENERATORS_FILE);

}  // namespace dunmere::orders
