#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json.hpp"

namespace slots {

/// Invalid data. The message names the file and the key.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A place in a JSON document. Whatever is missing or of the wrong type throws a `DataError`. Readers are
/// cheap to copy and keep their document alive.
class JsonReader {
public:
    /// `source` names the document in error messages.
    JsonReader(Json document, std::string source);
    static JsonReader fromText(std::string_view text, std::string source);
    static JsonReader fromFile(const std::filesystem::path& file);

    const Json& json() const { return *value_; }
    /// The key under which this value stands in its object.
    const std::string& key() const { return key_; }

    JsonReader operator[](std::string_view key) const;
    /// Nothing when the member is absent or null.
    std::optional<JsonReader> find(std::string_view key) const;
    /// The elements of an array.
    std::vector<JsonReader> items() const;
    /// The members of an object in their order; see `key`.
    std::vector<JsonReader> members() const;
    /// Refuses members with any other key, which catches misspellings.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// `T` is bool, int, std::int64_t, double, Credits, std::string, or a std::vector (of vectors) of those.
    template <class T>
    T as() const {
        T result{};
        read(result);
        return result;
    }
    template <class T>
    T get(std::string_view key) const {
        return (*this)[key].as<T>();
    }
    template <class T>
    T get(std::string_view key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }
    template <class T>
    std::optional<T> optional(std::string_view key) const {
        const std::optional<JsonReader> member = find(key);
        return member ? std::optional<T>(member->as<T>()) : std::nullopt;
    }

    /// Throws a `DataError` about this value.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    struct Document;

    JsonReader child(const Json& value, std::string key, std::string_view step) const;
    JsonReader member(const Json& value, std::string_view key) const;
    const Json::Object& object() const;

    void read(bool& out) const;
    void read(int& out) const;
    void read(std::int64_t& out) const;
    void read(double& out) const;
    void read(Credits& out) const;
    void read(std::string& out) const;
    template <class T>
    void read(std::vector<T>& out) const {
        for (const JsonReader& item : items()) out.push_back(item.as<T>());
    }

    std::shared_ptr<const Document> document_;
    const Json* value_;
    std::string path_;
    std::string key_;
};

}  // namespace slots
