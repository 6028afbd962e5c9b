#pragma once

#include <optional>

#include "services/player/scrambled_file.hpp"
#include "services/player/user_record.hpp"

namespace slots {

namespace platform {
class Clock;
}
class KeychainService;
class LoggingService;
class Random;
struct Edition;

/// Keeps the player's record in its three stores: the scrambled working file, a plain copy for support, and
/// the keychain mirror. The rest of the game goes through `UserFacadeService`.
class UserService {
public:
    UserService(platform::Files& files, KeychainService& keychain, const platform::Clock& clock,
                const Edition& edition, Random& random, LoggingService& log);

    /// From the working file; from the mirror when that is missing or unreadable; else a new player.
    UserRecord get();
    /// Trims the record's discount lists and writes all three stores. Throws `platform::FileError` only when
    /// the record is not saved, and the previous one is then still whole.
    void save(UserRecord& user);

    /// Whether this launch found no trace of an earlier one.
    bool launchedAppForTheFirstTime() const { return launchedAppForTheFirstTime_; }
    /// The plain copy that support mails carry.
    static platform::FilePath supportSnapshotFile();

private:
    UserRecord createNew();
    void drawLuckySpin(UserRecord& user);
    std::optional<UserRecord> decode(std::optional<Json> stored, const char* source);
    void writeFiles(const UserRecord& user, const Json& stored);
    void writeMirror(Json stored);

    platform::Files& files_;
    ScrambledFile recordFile_;
    KeychainService& keychain_;
    const platform::Clock& clock_;
    const Edition& edition_;
    Random& random_;
    LoggingService& log_;
    bool launchedAppForTheFirstTime_ = false;
};

}  // namespace slots
