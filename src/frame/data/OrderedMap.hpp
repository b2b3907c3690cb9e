// OrderedMap is the map of saved records: it keeps its entries in insertion order, which is the order the
// JSON object is written in.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace dunmere::frame {

template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    V* Find(const K& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // Adds at the end without looking for the key (readers of a JSON object, whose keys are distinct).
    V& Append(K key, V value) {
        entries_.emplace_back(std::move(key), std::move(value));
        return entries_.back().second;
    }
    bool Erase(const K& key) {
        return std::erase_if(entries_, [&](const Entry& e) { return e.first == key; }) > 0;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace dunmere::frame
