#pragma once

#include <cstdint>

namespace slots {

struct App;
struct UserRecord;
struct WheelPrize;

/// Uses up the time bonus at that server time, and starts the wait for the next one.
void bookFreeWheelSpin(App& app, std::int64_t serverTimeMs);

/// Adds the prize to a record that the caller is about to save, and notes where the disc rests.
void bookWheelPrize(UserRecord& user, const WheelPrize& prize, double discRotation);

}  // namespace slots
