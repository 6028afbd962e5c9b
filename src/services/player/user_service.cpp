/*
 * Loads and saves the player's record across a scrambled file, a plain support copy and a keychain
 * mirror. Loading tries the file, then the mirror, and creates a new player only when neither
 * gives a readable record. Saving writes the support copy, then the record file, then the mirror,
 * and a FileError from the mirror is only logged.
 */
#include "services/player/user_service.hpp"

#include "base/random.hpp"
#include "content/edition.hpp"
#include "platform/clock.hpp"
#include "platform/json_reader.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/player/keep_last.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_json.hpp"

namespace slots {
namespace {

// The record file's name is meant to look uninteresting.
constexpr const char* RECORD_FILE = "analytics";
// Existing mirrors are found by this key, so changing it would cut players off from them.
constexpr const char* MIRROR_KEY = "data";
constexpr int DISCOUNTS_LOG_LIMIT = 5;
constexpr int EARLIEST_LUCKY_SPIN = 10;
constexpr int LATEST_LUCKY_SPIN = 20;
constexpr std::int64_t BONUS_NEVER_TAKEN = 1;

}  // namespace

UserService::UserService(platform::Files& files, KeychainService& keychain, const platform::Clock& clock,
                         const Edition& edition, Random& random, LoggingService& log)
    : files_(files),
      recordFile_(files, RECORD_FILE, edition.constants.STORE_SHIFT),
      keychain_(keychain),
      clock_(clock),
      edition_(edition),
      random_(random),
      log_(log) {}

platform::FilePath UserService::supportSnapshotFile() {
    return {platform::Folder::documents, "user_save.txt"};
}

UserRecord UserService::get() {
    // Remembered up front, because setAside() below renames the file and exists() would then deny
    // that there had been one.
    const bool hadFile = recordFile_.exists();
    if (hadFile) {
        log_.print("UserService:found data in sandbox");
        // read() runs before decode() is entered, so its FileError leaves get() altogether. A file
        // that merely cannot be opened is therefore neither set aside nor replaced by a new
        // player.
        if (auto user = decode(recordFile_.read(), "the record file")) return std::move(*user);
        recordFile_.setAside();
    }
    // No new player may reach the disk before the mirror has been tried: a crash would make it permanent.
    if (keychain_.checkForExistingData(MIRROR_KEY)) {
        log_.print("UserService:found data in keychain");
        if (auto user = decode(keychain_.loadDataFromDevice(MIRROR_KEY), "the keychain mirror")) {
            user->lastBonusTime = user->lastBonusTime.value_or(BONUS_NEVER_TAKEN);
            // Rebuilds the working file from the mirror. The mirror lacks the lobby number and the
            // detailed purchase log, so these return as 1 and an empty list.
            save(*user);
            return std::move(*user);
        }
    } else if (!hadFile) {
        // Reached only when there was neither a file nor a mirror entry. An entry that exists but
        // cannot be decoded also leads to a new player, yet does not count as a first launch.
        launchedAppForTheFirstTime_ = true;
    }
    return createNew();
}

void UserService::save(UserRecord& user) {
    // Trimmed before the conversion, so that the stores and the caller's own record agree.
    keepLast(user.discountsUsed, DISCOUNTS_LOG_LIMIT);
    keepLast(user.discountsSeen, DISCOUNTS_LOG_LIMIT);

    const Millis fileStart = clock_.sinceLaunch();
    Json stored = toStoredJson(user);
    writeFiles(user, stored);
    log_.print("USER_SERVICE: Saving to file took {:.3f} ms", (clock_.sinceLaunch() - fileStart).count());

    const Millis mirrorStart = clock_.sinceLaunch();
    writeMirror(std::move(stored));
    log_.print("USER_SERVICE: Saving to keychain took {:.3f} ms",
               (clock_.sinceLaunch() - mirrorStart).count());
}

UserRecord UserService::createNew() {
    UserRecord user;
    user.balance = edition_.startingBalance;
    user.lastBonusTime = BONUS_NEVER_TAKEN;
    drawLuckySpin(user);
    // The mirror is not written here; that waits for the first save().
    writeFiles(user, toStoredJson(user));
    return user;
}

void UserService::drawLuckySpin(UserRecord& user) {
    // Zero means not drawn yet, which covers new players and saves without these keys. With a
    // lucky spin at 14 and a delay of 30, the rating question comes at spin 44.
    if (user.luckySpin == 0) user.luckySpin = random_.between(EARLIEST_LUCKY_SPIN, LATEST_LUCKY_SPIN);
    if (user.rateUsSpin == 0)
        user.rateUsSpin = user.luckySpin + edition_.constants.RATE_US_DELAY_FROM_LUCKY_SPIN;
}

std::optional<UserRecord> UserService::decode(std::optional<Json> stored, const char* source) {
    try {
        // An absent value becomes an empty Json, which has no balance and so fails with the same
        // DataError as a damaged record.
        UserRecord user = fromStoredJson(JsonReader(std::move(stored).value_or(Json{}), source));
        drawLuckySpin(user);
        return user;
    } catch (const DataError& error) {
        log_.print("USER_SERVICE: Unreadable record in {}", error.what());
        return std::nullopt;
    }
}

void UserService::writeFiles(const UserRecord& user, const Json& stored) {
    // The support copy goes first: if it fails, the record file has not been touched, so an
    // exception still means that the record was not saved.
    writeStringToFile(files_, toUserSaveSnapshot(user).dump(), supportSnapshotFile());
    recordFile_.write(stored);
}

void UserService::writeMirror(Json stored) {
    // Erased from this function's own copy; the record file keeps both fields.
    stored.erase("lastUsedLobbyNumber");
    stored.erase("purchasesExtended");
    try {
        keychain_.saveDataToDevice(stored, MIRROR_KEY);
    } catch (const platform::FileError& error) {
        // The record is saved by now. Reporting a failure would make the caller grant or charge again.
        log_.print("USER_SERVICE: Saving to keychain failed: {}", error.what());
    }
}

}  // namespace slots
