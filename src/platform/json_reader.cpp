/*
 * Walks through a parsed JSON document and turns its values into C++ types, with errors that tell
 * where the bad value stands. Each reader shares the document and holds a plain pointer to one
 * value in it, together with the path that led there. `child` makes the reader for a deeper value
 * by copying the current one and extending its path. The `read` overloads behind `as` check the
 * types, and they report through `fail`, which puts the source and the path before the problem.
 */
#include "platform/json_reader.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace slots {

struct JsonReader::Document {
    Json root;
    std::string source;
};

// `value_` is declared after `document_`, so the shared document exists by the time the address of
// its root is taken.
JsonReader::JsonReader(Json document, std::string source)
    : document_(std::make_shared<Document>(Document{std::move(document), std::move(source)})),
      value_(&document_->root) {}

JsonReader JsonReader::fromText(std::string_view text, std::string source) {
    std::string error;
    std::optional<Json> document = Json::parse(text, &error);
    if (!document) throw DataError(fmt::format("{}: not JSON: {}", source, error));
    return {std::move(*document), std::move(source)};
}

JsonReader JsonReader::fromFile(const std::filesystem::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.view(), file.string());
}

JsonReader JsonReader::operator[](std::string_view key) const {
    object();
    const Json* found = value_->find(key);
    // This reader is made only for its path, so the message names the missing key, as in
    // "shop.price is missing". The parent stands in as its value.
    if (!found) member(*value_, key).fail("is missing");
    return member(*found, key);
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    object();
    const Json* found = value_->find(key);
    // A null counts as absent here, so `get` uses its fallback. `operator[]` instead returns a
    // reader of the null, on which `as` then fails.
    if (!found || found->isNull()) return std::nullopt;
    return member(*found, key);
}

std::vector<JsonReader> JsonReader::items() const {
    const auto* array = value_->getIf<Json::Array>();
    if (!array) fail("must be a list");
    std::vector<JsonReader> result;
    result.reserve(array->size());
    // Positions in messages count from 1: the first element of `reels` is `reels[1]`.
    for (const Json& item : *array) result.push_back(child(item, {}, fmt::format("[{}]", result.size() + 1)));
    return result;
}

std::vector<JsonReader> JsonReader::members() const {
    std::vector<JsonReader> result;
    for (const auto& [key, value] : object()) result.push_back(member(value, key));
    return result;
}

void JsonReader::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object()) {
        if (std::ranges::find(keys, key) == keys.end()) member(value, key).fail("is not a known key");
    }
}

void JsonReader::fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {} {}", document_->source, path_.empty() ? "the file" : path_, problem));
}

JsonReader JsonReader::child(const Json& value, std::string key, std::string_view step) const {
    JsonReader result = *this;
    // Only the address is kept, so `value` must be part of the document that this reader shares.
    result.value_ = &value;
    result.path_ += step;
    result.key_ = std::move(key);
    return result;
}

JsonReader JsonReader::member(const Json& value, std::string_view key) const {
    // The first step has no dot before it: the paths run `a`, then `a.b`, or `a[1].b` after a
    // list.
    return child(value, std::string(key), path_.empty() ? std::string(key) : fmt::format(".{}", key));
}

const Json::Object& JsonReader::object() const {
    const auto* members = value_->getIf<Json::Object>();
    if (!members) fail("must be an object");
    return *members;
}

void JsonReader::read(bool& out) const {
    const auto* flag = value_->getIf<bool>();
    if (!flag) fail("must be true or false");
    out = *flag;
}

void JsonReader::read(int& out) const {
    const auto number = as<std::int64_t>();
    // Refuses a number that an int cannot hold, where the cast below would change its value.
    if (!std::in_range<int>(number)) fail("is out of range");
    out = static_cast<int>(number);
}

void JsonReader::read(std::int64_t& out) const {
    // `Credits` brings the check for whole numbers with it, so 3.0 reads as 3 and 3.5 fails.
    out = as<Credits>().value();
}

void JsonReader::read(double& out) const {
    // The parser delivers 2 as an int64 and 2.5 as a double; both are valid here.
    if (const auto* whole = value_->getIf<std::int64_t>()) {
        out = static_cast<double>(*whole);
    } else if (const auto* number = value_->getIf<double>()) {
        out = *number;
    } else {
        fail("must be a number");
    }
}

void JsonReader::read(Credits& out) const {
    if (const auto* whole = value_->getIf<std::int64_t>()) {
        out = *whole;
        return;
    }
    // Reached by numbers such as 1e6, which the parser delivers as a double. A value that is no
    // number fails inside `as`.
    const auto number = as<double>();
    if (number != std::floor(number)) fail("must be a whole number");
    out = Credits::rounded(number);
}

void JsonReader::read(std::string& out) const {
    const auto* text = value_->getIf<std::string>();
    if (!text) fail("must be a text");
    out = *text;
}

}  // namespace slots
