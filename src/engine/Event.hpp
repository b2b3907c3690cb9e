// Listener lists with owner identity.
//
//   Event<int> changed;                       // walks a copy; each (owner, key) is taken once
//   changed.Register(this, &Hud::OnChanged);  // owner is a live Object: removed when it dies
//   changed.Register("analytics", fn);        // or a key chosen by the caller
//   changed.Unregister(this, &Hud::OnChanged);
//   changed.Invoke(5);
//
// Walk policy, fixed by the type:
//   Event<...>          walks a copy taken when Invoke starts: listeners added during the walk wait
//                       for the next Invoke, listeners removed during the walk still get this one
//   InPlaceEvent<...>   walks the list itself: removals during the walk take effect at once
// Duplicate policy: DuplicateEvent<...> keeps every registration, even the same one twice (each runs).
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Object.hpp"

namespace dunmere::engine {

enum class EventWalk { Copy, InPlace };
enum class EventDuplicates { Ignore, Keep };

// Identifies one registration: the owner (if any) and a key (a member function, a pointer or a name).
struct ListenerKey {
    uint64_t owner = 0;  // Object::InstanceId, 0 when the listener has no owner object
    std::array<unsigned char, 16> bytes{};
    std::string text;
    bool operator==(const ListenerKey&) const = default;

    template <typename M> static ListenerKey ForMember(const Object* owner, M member) {
        static_assert(sizeof(M) <= 16, "member pointer too large for a key");
        ListenerKey k;
        k.owner = owner ? owner->InstanceId() : 0;
        std::memcpy(k.bytes.data(), &member, sizeof(M));
        return k;
    }
    static ListenerKey ForText(const Object* owner, std::string name) {
        ListenerKey k;
        k.owner = owner ? owner->InstanceId() : 0;
        k.text = std::move(name);
        return k;
    }
};

template <EventWalk Walk, EventDuplicates Dups, typename... Args>
class BasicEvent {
public:
    using Callback = std::function<void(Args...)>;

    // A member function of a live object: removed automatically when the object dies.
    template <typename T, typename R, typename... P>
    void Register(T* owner, R (T::*method)(P...)) {
        Add(owner, ListenerKey::ForMember(owner, method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    template <typename T, typename R, typename... P>
    void Unregister(T* owner, R (T::*method)(P...)) {
        Remove(ListenerKey::ForMember(owner, method));
    }
    // A callback owned by a live object under a name (one per owner and name).
    void Register(const Object* owner, std::string key, Callback cb) {
        Add(owner, ListenerKey::ForText(owner, std::move(key)), std::move(cb));
    }
    void Unregister(const Object* owner, const std::string& key) { Remove(ListenerKey::ForText(owner, key)); }
    // A callback with only a key (no owner object): stays until unregistered.
    void Register(std::string key, Callback cb) { Add(nullptr, ListenerKey::ForText(nullptr, std::move(key)), std::move(cb)); }
    void Unregister(const std::string& key) { Remove(ListenerKey::ForText(nullptr, key)); }
    // Every registration of an owner.
    void UnregisterAll(const Object* owner) {
        if (!owner) return;
        const uint64_t id = owner->InstanceId();
        for (auto& e : entries_)
            if (e->key.owner == id) e->removed = true;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        Compact();
    }

    bool Contains(const Object* owner, const std::string& key) const { return Find(ListenerKey::ForText(owner, key)) != nullptr; }
    template <typename T, typename R, typename... P>
    bool Contains(T* owner, R (T::*method)(P...)) const {
        return Find(ListenerKey::ForMember(owner, method)) != nullptr;
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (Live(*e)) ++n;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        if constexpr (Walk == EventWalk::Copy) {
            std::vector<std::shared_ptr<Entry>> snapshot;
            snapshot.reserve(entries_.size());
            for (auto& e : entries_)
                if (Live(*e)) snapshot.push_back(e);
            // A dead owner is never called, even if it died during this walk.
            for (auto& e : snapshot)
                if (!e->ownerGone()) e->callback(args...);
        } else {
            for (size_t i = 0; i < entries_.size(); ++i) {
                auto e = entries_[i];
                if (Live(*e)) e->callback(args...);
            }
        }
        --depth_;
        if (depth_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerKey key;
        Ref<Object> owner;
        bool hasOwner = false;
        Callback callback;
        bool removed = false;
        bool ownerGone() const { return hasOwner && !owner; }
    };
    static bool Live(const Entry& e) { return !e.removed && !e.ownerGone(); }

    void Add(const Object* owner, ListenerKey key, Callback cb) {
        if constexpr (Dups == EventDuplicates::Ignore)
            if (Find(key)) return;
        auto e = std::make_shared<Entry>();
        e->key = std::move(key);
        e->hasOwner = owner != nullptr;
        e->owner = Ref<Object>(const_cast<Object*>(owner));
        e->callback = std::move(cb);
        entries_.push_back(std::move(e));
    }
    void Remove(const ListenerKey& key) {
        for (auto& e : entries_)
            if (!e->removed && e->key == key) {
                e->removed = true;
                if constexpr (Dups == EventDuplicates::Keep) break;  // one registration per call
            }
        if (depth_ == 0) Compact();
    }
    const Entry* Find(const ListenerKey& key) const {
        for (auto& e : entries_)
            if (Live(*e) && e->key == key) return e.get();
        return nullptr;
    }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

template <typename... Args> using Event = BasicEvent<EventWalk::Copy, EventDuplicates::Ignore, Args...>;
template <typename... Args> using InPlaceEvent = BasicEvent<EventWalk::InPlace, EventDuplicates::Ignore, Args...>;
template <typename... Args> using DuplicateEvent = BasicEvent<EventWalk::Copy, EventDuplicates::Keep, Args...>;

}  // namespace dunmere::engine
