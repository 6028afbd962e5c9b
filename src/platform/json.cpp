#include "platform/json.hpp"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace slots {
namespace {

using Parsed = nlohmann::ordered_json;

constexpr int MAX_DEPTH = 100;

bool refuseDeepNesting(int depth, Parsed::parse_event_t /*event*/, Parsed& /*value*/) {
    if (depth > MAX_DEPTH) throw std::runtime_error("nested too deeply");
    return true;
}

Json fromParsed(const Parsed& parsed) {
    if (parsed.is_object()) {
        Json::Object members;
        for (const auto& [key, member] : parsed.items()) members.emplace_back(key, fromParsed(member));
        return members;
    }
    if (parsed.is_array()) {
        Json::Array items;
        for (const Parsed& item : parsed) items.push_back(fromParsed(item));
        return items;
    }
    if (parsed.is_string()) return parsed.get<std::string>();
    if (parsed.is_boolean()) return parsed.get<bool>();
    if (parsed.is_null()) return {};
    const bool tooLarge =
        parsed.is_number_unsigned() && !std::in_range<std::int64_t>(parsed.get<std::uint64_t>());
    if (parsed.is_number_float() || tooLarge) return parsed.get<double>();
    return parsed.get<std::int64_t>();
}

struct ToParsed {
    Parsed operator()(std::monostate /*null*/) const { return nullptr; }
    Parsed operator()(const auto& scalar) const { return scalar; }
    Parsed operator()(const Json::Array& items) const {
        Parsed array = Parsed::array();
        for (const Json& item : items) array.push_back(std::visit(*this, item.value()));
        return array;
    }
    Parsed operator()(const Json::Object& members) const {
        Parsed object = Parsed::object();
        for (const auto& [key, member] : members) object[key] = std::visit(*this, member.value());
        return object;
    }
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    try {
        return fromParsed(Parsed::parse(text, refuseDeepNesting));
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

std::string Json::dump(int indent) const {
    return std::visit(ToParsed{}, value_).dump(indent, ' ', false, Parsed::error_handler_t::replace);
}

const Json* Json::find(std::string_view key) const {
    if (const auto* members = getIf<Object>()) {
        for (const auto& [name, member] : *members) {
            if (name == key) return &member;
        }
    }
    return nullptr;
}

Json& Json::set(std::string_view key, Json member) {
    if (!getIf<Object>()) value_ = Object{};
    auto& members = std::get<Object>(value_);
    const auto found = std::ranges::find(members, key, &Object::value_type::first);
    if (found == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        found->second = std::move(member);
    }
    return *this;
}

void Json::erase(std::string_view key) {
    if (auto* members = std::get_if<Object>(&value_)) {
        std::erase_if(*members, [key](const auto& member) { return member.first == key; });
    }
}

bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

}  // namespace slots
