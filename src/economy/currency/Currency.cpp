/*
 * Keeps one integer counter of the player in the key-value store and tells listeners about it. The
 * object holds no copy of the value: reads ask the store helper, and changes through SetValue, Add
 * and Remove end in the virtual WriteValue. That write does not call the change listeners itself;
 * they hear of it through the key's event, which Init must have registered first. Earned and spend
 * listeners are called directly while an amount is added or removed.
 */
#include "economy/currency/Currency.hpp"

#include <algorithm>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "economy/currency/CurrencyNeighbours.hpp"
#include "frame/PlayerPrefsHelper.hpp"
#include "platform/Platform.hpp"

namespace dunmere::economy {

using frame::PlayerPrefsHelper;

Currency::Currency(int id, std::string key, int defaultAmount)
    : currencyId(id), prefsKey(std::move(key)), defaultValue(defaultAmount) {}

Currency::~Currency() = default;

int Currency::Value() const { return PlayerPrefsHelper::GetInt(prefsKey, defaultValue); }

void Currency::SetValue(int value) { WriteValue(value); }

void Currency::WriteValue(int value) { PlayerPrefsHelper::SetInt(prefsKey, value); }

bool Currency::RecordFirstLaunch() const {
    if (PlayerPrefsHelper::HasKey(prefsKey)) return false;
    // Straight to the store: the save gate is still closed while the currencies start, and a launch that
    // never changes the value would otherwise count as the first one again. The value read stays the same.
    platform::Platform::KeyValues().SetInt(prefsKey, defaultValue);
    return true;
}

void Currency::ReportFirstLaunch() {
    if (RecordFirstLaunch()) CurrencyNeighbours::ResourceSource(currencyId, defaultValue, "Core", "Initial");
}

void Currency::BringStoredValueIntoRange() {
    if (!PlayerPrefsHelper::HasKey(prefsKey)) return;
    const std::optional<int64_t> stored = PlayerPrefsHelper::GetWholeNumber(prefsKey);
    int value = std::clamp(defaultValue, LOWEST_VALUE, HIGHEST_VALUE);
    if (!stored) {
        spdlog::error("{} holds no whole number; it starts again from its default of {}", prefsKey, value);
    } else {
        // Clamped while still 64 bits wide, so the cast cannot overflow: 3000000000 becomes
        // 1000000000 and -5 becomes 0.
        value = static_cast<int>(std::clamp<int64_t>(*stored, LOWEST_VALUE, HIGHEST_VALUE));
        if (value == *stored) return;
        spdlog::error("{} holds {}, outside {}..{}; it is set to {}", prefsKey, *stored, LOWEST_VALUE, HIGHEST_VALUE,
                      value);
    }
    SetValue(value);
    // Straight to the store as well: the save gate is still closed while the currencies start, and the damaged
    // value would otherwise come back (and be logged again) at every launch until the value next changes.
    platform::Platform::KeyValues().SetInt(prefsKey, value);
}

void Currency::Init() {
    ReportFirstLaunch();
    BringStoredValueIntoRange();
    // Registered last, so a correction made above does not reach the change listeners.
    PlayerPrefsHelper::RegisterEvent(prefsKey, this, &Currency::OnPrefsValueChanged);
}

void Currency::Release() { PlayerPrefsHelper::DeregisterEvent(prefsKey, this, &Currency::OnPrefsValueChanged); }

// Passes the currency itself, not a number: if the value is 50 and the first listener spends 20,
// the next one receives 30.
void Currency::OnPrefsValueChanged() { onCurrencyChange.Invoke(CurrentValue{this}); }

bool Currency::AcceptAmount(int value, const char* operation, const Action& failAction) const {
    if (value >= 0) return true;
    spdlog::error("{} {} of {} refused: amounts below 0 cannot be paid or granted", prefsKey, operation, value);
    if (failAction) failAction();
    return false;
}

// Value() is read after the earned listeners ran, so a change made by one of them is kept, not
// overwritten.
void Currency::BaseAdd(int value) {
    onCurrencyEarned.Invoke(value);
    WriteValue(Value() + value);
}

// Does not check the balance; RemoveOrTell does so before calling it. The spend listeners already
// see the lowered value.
void Currency::BaseRemove(int value) {
    WriteValue(Value() - value);
    onCurrencySpend.Invoke(std::abs(value));
}

void Currency::Add(int value, Action /*successAction*/, Action failAction) {
    if (!AcceptAmount(value, "Add", failAction)) return;
    BaseAdd(value);
}

void Currency::Remove(int value, Action /*successAction*/, Action failAction) {
    if (!AcceptAmount(value, "Remove", failAction)) return;
    BaseRemove(value);
}

// Callers must refuse negative amounts first: with a balance of 10, an amount of -5 would count as
// affordable and raise the value to 15. A balance equal to the amount is enough.
void Currency::RemoveOrTell(int value, const Action& successAction, const Action& failAction, const char* toast,
                            void (*beforeToast)()) {
    if (IsSufficentValue(value)) {
        BaseRemove(value);
        if (successAction) successAction();
        return;
    }
    if (beforeToast) beforeToast();
    CurrencyNeighbours::ShowShortageToast(toast);
    if (failAction) failAction();
}

// Empties the listener lists only; the currency keeps following its key until Release.
void Currency::RemoveAllCallback() {
    onCurrencyChange.Clear();
    onCurrencySpend.Clear();
    onCurrencyEarned.Clear();
}

bool Currency::IsSufficentValue(int value) { return Value() >= value; }

void Currency::RegisterOnCurrencyChangeEvent(const engine::Object* owner, std::string key, IntCallback callback) {
    onCurrencyChange.Register(owner, std::move(key), [cb = std::move(callback)](CurrentValue v) { cb(v); });
}

}  // namespace dunmere::economy
