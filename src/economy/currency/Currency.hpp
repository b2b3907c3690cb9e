// Currency is one of the player's counters (coins, gems, energy, XP, player level): a designers' asset whose
// integer lives under its own key of the key-value store (through PlayerPrefsHelper and its save gate), with
// listeners for changes, earnings and spendings.
//
// Listener lists walk a copy taken when a call starts, in registration order; a change listener receives
// the value as it is when that listener is called (so a listener that changes the currency never leaves a
// later one with a stale number).
#pragma once

#include <functional>
#include <string>

#include "engine/Event.hpp"
#include "engine/Object.hpp"

namespace dunmere::economy {

class Currency : public engine::Object {
public:
    using Action = std::function<void()>;
    // Read when a change listener is called.
    struct CurrentValue {
        const Currency* currency;
        operator int() const { return currency->Value(); }  // NOLINT: listeners take an int
    };
    using ChangeEvent = engine::Event<CurrentValue>;
    using AmountEvent = engine::Event<int>;
    using IntCallback = std::function<void(int)>;

    Currency(int currencyId, std::string key, int defaultAmount);
    ~Currency() override;

    const int currencyId;
    std::string prefsKey;
    // The value while the key is absent; for the time-refilled currency also the refill cap.
    int defaultValue = 0;

    int Value() const;
    // Sets the value: change listeners run; no earned or spend listeners.
    void SetValue(int value);
    int DefaultValue() const { return defaultValue; }

    // Every stored value is brought into this range when it loads: no play leaves it (amounts never fall below
    // 0), and its top leaves room for any gain without overflowing an int.
    static constexpr int LOWEST_VALUE = 0;
    static constexpr int HIGHEST_VALUE = 1'000'000'000;

    // Once per launch, before the player data is read: reports a first launch, brings the stored value into
    // its range, then follows every write of the key (by this asset or anyone else) with the change listeners.
    virtual void Init();
    // Undoes Init.
    virtual void Release();
    // Earned listeners first (with the amount), then the value rises. A negative amount is refused: logged,
    // nothing changes, failAction runs.
    virtual void Add(int value, Action successAction = {}, Action failAction = {});
    // The value falls, then the spend listeners get the amount. Kinds that can run short check first.
    virtual void Remove(int value, Action successAction = {}, Action failAction = {});
    virtual void RemoveAllCallback();
    virtual bool IsSufficentValue(int value);

    template <typename T, typename R> void RegisterOnCurrencyChangeEvent(T* owner, R (T::*method)(int)) {
        onCurrencyChange.Register(owner, method);
    }
    template <typename T, typename R> void RemoveOnCurrencyChangeEvent(T* owner, R (T::*method)(int)) {
        onCurrencyChange.Unregister(owner, method);
    }
    void RegisterOnCurrencyChangeEvent(const engine::Object* owner, std::string key, IntCallback callback);
    void RemoveOnCurrencyChangeEvent(const engine::Object* owner, const std::string& key) {
        onCurrencyChange.Unregister(owner, key);
    }
    template <typename T, typename R> void RegisterOnCurrencySpendEvent(T* owner, R (T::*method)(int)) {
        onCurrencySpend.Register(owner, method);
    }
    template <typename T, typename R> void RemoveOnCurrencySpendEvent(T* owner, R (T::*method)(int)) {
        onCurrencySpend.Unregister(owner, method);
    }
    void RegisterOnCurrencySpendEvent(const engine::Object* owner, std::string key, IntCallback callback) {
        onCurrencySpend.Register(owner, std::move(key), std::move(callback));
    }
    void RemoveOnCurrencySpendEvent(const engine::Object* owner, const std::string& key) {
        onCurrencySpend.Unregister(owner, key);
    }
    template <typename T, typename R> void RegisterOnCurrencyEarnedEvent(T* owner, R (T::*method)(int)) {
        onCurrencyEarned.Register(owner, method);
    }
    template <typename T, typename R> void RemoveOnCurrencyEarnedEvent(T* owner, R (T::*method)(int)) {
        onCurrencyEarned.Unregister(owner, method);
    }
    void RegisterOnCurrencyEarnedEvent(const engine::Object* owner, std::string key, IntCallback callback) {
        onCurrencyEarned.Register(owner, std::move(key), std::move(callback));
    }
    void RemoveOnCurrencyEarnedEvent(const engine::Object* owner, const std::string& key) {
        onCurrencyEarned.Unregister(owner, key);
    }

protected:
    // Where every change of the value goes; the time-refilled currency writes its refill time with it.
    virtual void WriteValue(int value);
    void BaseAdd(int value);
    void BaseRemove(int value);
    // Logs and runs failAction for an amount below zero; true when the amount may be used.
    bool AcceptAmount(int value, const char* operation, const Action& failAction) const;
    // The checked removal of coins and gems: with enough balance the amount goes and successAction runs;
    // otherwise the player is told (after `beforeToast`, when given) and failAction runs.
    void RemoveOrTell(int value, const Action& successAction, const Action& failAction, const char* toast,
                      void (*beforeToast)());
    // A stored value out of range (an edited store, an older build's overflow) is logged and replaced by the
    // nearest one in range; one that is no whole number by the default.
    void BringStoredValueIntoRange();
    // A first launch (key absent) is reported to analytics as the currency's initial source.
    virtual void ReportFirstLaunch();
    // True on the first launch (the key absent), which it marks by storing the starting amount under the key,
    // so that only this launch reports it.
    bool RecordFirstLaunch() const;
    void OnPrefsValueChanged();

    ChangeEvent onCurrencyChange;
    AmountEvent onCurrencySpend;
    AmountEvent onCurrencyEarned;
};

}  // namespace dunmere::economy
