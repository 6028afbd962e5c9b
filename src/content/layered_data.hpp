#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/json_reader.hpp"

namespace slots {

/// A data file together with the files that its "include" list names, relative to its own folder. This is how
/// editions share values. Each value stays tied to its own file, so that an error names the right one.
class LayeredData {
public:
    explicit LayeredData(const std::filesystem::path& file);

    /// The member from the last layer that has it.
    std::optional<JsonReader> find(std::string_view key) const;
    JsonReader operator[](std::string_view key) const;
    /// The member from every layer that has it: included files first, the file itself last.
    std::vector<JsonReader> all(std::string_view key) const;
    /// Refuses any other key in any layer; "include" must be among `keys`.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    /// The file itself.
    const JsonReader& top() const { return layers_.back(); }

private:
    void add(const std::filesystem::path& file, int depth);

    std::vector<JsonReader> layers_;
};

}  // namespace slots
