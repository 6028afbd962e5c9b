#pragma once

#include "platform/json_reader.hpp"
#include "rules/video/pay_table.hpp"

namespace slots {

/// One of the video machines' files in data/pay_tables. Throws a `DataError`.
video::PayTable readVideoPayTable(const JsonReader& file);

int readMultiplier(const JsonReader& number);

/// Five amounts, none negative.
video::ByCount readByCount(const JsonReader& list);

}  // namespace slots
