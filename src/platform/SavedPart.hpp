// SavedPart is a member of a saved record that keeps its JSON text from one save to the next, so that saving
// the record again costs only the members that changed: a town of hundreds of buildings or thousands of
// discoveries is written once, then copied as text until it changes. The value is read freely; it changes
// only through Set or Change, which drop the kept text, so a changed member can never be saved stale.
//
// The stored form is the value's own: a record with a SavedPart<T> member reads and writes exactly the JSON
// it did with a plain T member.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/JsonRecord.hpp"

namespace dunmere::platform {

template <typename T>
class SavedPart {
public:
    using SavedValue = T;

    SavedPart() = default;
    SavedPart(T value) : value_(std::move(value)) {}  // NOLINT: converting on purpose, as the plain member did
    SavedPart(const SavedPart&) = default;
    SavedPart& operator=(const SavedPart&) = default;
    // The source's value is left moved from: its text no longer says what it holds.
    SavedPart(SavedPart&& other) noexcept : value_(std::move(other.value_)), text_(std::move(other.text_)) {
        other.text_.reset();
    }
    SavedPart& operator=(SavedPart&& other) noexcept {
        value_ = std::move(other.value_);
        text_ = std::move(other.text_);
        other.text_.reset();
        return *this;
    }

    const T& Get() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    void Set(T value) {
        value_ = std::move(value);
        text_.reset();
    }
    // Runs `change` on the value and answers what it answers; the next save makes the text afresh. The
    // text goes after the change too, in case the change itself led to a save.
    template <typename F>
    decltype(auto) Change(F&& change) {
        text_.reset();
        struct Forget {
            std::optional<std::string>& text;
            ~Forget() { text.reset(); }
        } forget{text_};
        return std::forward<F>(change)(value_);
    }

    // Appends the value's compact text, made when it changed since the last time.
    void AppendText(std::string& out) const {
        if (!text_) {
            text_.emplace();
            AppendJsonText(*text_, value_);
        }
        out += *text_;
    }

    bool operator==(const SavedPart& other) const { return value_ == other.value_; }

private:
    T value_{};
    mutable std::optional<std::string> text_;
};

template <typename T>
void DunmereJsonAppend(std::string& out, const SavedPart<T>& part) {
    part.AppendText(out);
}

}  // namespace dunmere::platform
