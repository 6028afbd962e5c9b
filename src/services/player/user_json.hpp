#pragma once

#include "platform/json.hpp"
#include "services/player/user_record.hpp"

namespace slots {

class JsonReader;

/// The stored fields, as the record file holds them.
Json toStoredJson(const UserRecord& user);

/// Fields that an older save lacks keep the defaults of `UserRecord`. Throws a `DataError` when the balance
/// is missing or any field has the wrong type.
UserRecord fromStoredJson(const JsonReader& stored);

/// The plain copy for support, under the key names that support staff know.
Json toUserSaveSnapshot(const UserRecord& user);

}  // namespace slots
