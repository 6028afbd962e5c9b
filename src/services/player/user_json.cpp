/*
 * Converts the player's record to and from its stored JSON, and to the support snapshot. Overloads
 * of eachField name the stored fields of each record type and hand every key and member to a
 * visitor. Writer is the visitor that collects them into an object, Reader the one that fills them
 * from an object, and both recurse into nested records. The stored form uses the full list, while
 * the snapshot names some keys by hand and shares the rest.
 */
#include "services/player/user_json.hpp"

#include <type_traits>

#include "platform/json_reader.hpp"

namespace slots {
namespace {

constexpr int SERIAL_VERSION = 1;

// Ignoring const lets one list serve both directions: Writer passes a const record, Reader a
// mutable one. The exact match keeps the overloads for the different records apart.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// Each record lists its stored fields once, for both reading and writing.

void eachField(Is<UserSettings> auto& settings, auto&& field) {
    // The key strings here and in the lists below are the save format. After a rename, the value
    // in an existing save is no longer found and the member keeps its default.
    field("gotBonusForRateApp", settings.gotBonusForRateApp);
    field("gotBonusForVkClick", settings.gotBonusForVkClick);
    field("soundEffectsOn", settings.soundEffectsOn);
    field("gameMusicOn", settings.gameMusicOn);
    field("fastPlayOn", settings.fastPlayOn);
    field("notificationsOn", settings.notificationsOn);
    field("connectedToFb", settings.connectedToFb);
}

void eachField(Is<PurchaseLogEntry> auto& entry, auto&& field) {
    field("id", entry.id);
    field("date", entry.date);
    field("timeStamp", entry.timeStamp);
    field("spins", entry.spins);
    field("reported", entry.reported);
}

void eachField(Is<SeparateMachineRewards> auto& rewards, auto&& field) {
    field("didClickInstallTarvik", rewards.didClickInstallTarvik);
    field("didClickInstallOmbrel", rewards.didClickInstallOmbrel);
    field("didClickInstallOstrelWynd", rewards.didClickInstallOstrelWynd);
}

void eachField(Is<Boosts> auto& boosts, auto&& field) {
    // Keys are built from the type number and not from the position in BOOSTS, so type 2 is stored
    // as "type2" wherever it stands in that list.
    for (const Boost boost : BOOSTS) field("type" + std::to_string(typeNumber(boost)), boosts[boost]);
}

void eachField(Is<Charms> auto& charms, auto&& field) {
    for (const Charm charm : CHARMS) field("type" + std::to_string(typeNumber(charm)), charms[charm]);
}

/// The fields that the support snapshot holds under the same names.
void eachSharedField(Is<UserRecord> auto& user, auto&& field) {
    // A key changed in this list changes in both the record file and the support snapshot.
    field("lastBonusTime", user.lastBonusTime);
    field("totalSpins", user.totalSpins);
    field("totalPurchases", user.totalPurchases);
    field("purchases", user.purchases);
    field("purchasesExtended", user.purchasesExtended);
    field("stuckPurchases", user.stuckPurchases);
    field("discountsUsed", user.discountsUsed);
    field("discountsSeen", user.discountsSeen);
    field("appPromotionsUsed", user.appPromotionsUsed);
    field("appPromotionsSeen", user.appPromotionsSeen);
    field("separateMachine", user.separateMachine);
}

void eachField(Is<UserRecord> auto& user, auto&& field) {
    // A new stored field has to be added here or in eachSharedField, or it is lost on the next
    // save. The derived fields, such as level and bets, are left out because they are worked out
    // again on each read.
    field("balance", user.balance);
    field("experience", user.experience);
    field("statusPoints", user.statusPoints);
    field("boosts", user.boosts);
    field("charms", user.charms);
    field("lastUsedLobbyNumber", user.lastUsedLobbyNumber);
    field("luckySpin", user.luckySpin);
    field("rateUsSpin", user.rateUsSpin);
    field("settings", user.settings);
    field("innerWheelRotation", user.innerWheelRotation);
    field("keptPayments", user.keptPayments);
    field("announcedPurchases", user.announcedPurchases);
    eachSharedField(user, field);
}

/// Adds fields to an object; those without a value are left out.
struct Writer {
    Json::Object members;

    template <class T>
    static Json toJson(const T& value) {
        // Values that convert to Json are stored as they are. Any other type needs an eachField
        // overload and becomes a nested object.
        if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else {
            Writer record;
            eachField(value, record);
            return std::move(record.members);
        }
    }
    template <class T>
    static Json toJson(const std::vector<T>& list) {
        Json::Array items;
        for (const T& item : list) items.push_back(toJson(item));
        return items;
    }

    void operator()(std::string_view key, const auto& value) { members.emplace_back(key, toJson(value)); }
    template <class T>
    void operator()(std::string_view key, const std::optional<T>& value) {
        // An empty optional writes no key at all, so reading finds nothing and leaves the member
        // empty again.
        if (value) (*this)(key, *value);
    }
};

/// Takes the fields that an object has.
struct Reader {
    // Only a reference, so a Reader must not outlive the JsonReader it was made from. Here each
    // one is a temporary used within a single call.
    const JsonReader& object;

    template <class T>
    static void read(const JsonReader& value, T& out) {
        if constexpr (std::is_convertible_v<T, Json>) {
            out = value.as<T>();
        } else {
            eachField(out, Reader{value});
        }
    }
    template <class T>
    static void read(const JsonReader& list, std::vector<T>& out) {
        // Items are appended, which relies on the list being empty at the start, as it is in a new
        // UserRecord. The reference from emplace_back is used up before the next item can move the
        // storage.
        for (const JsonReader& item : list.items()) read(item, out.emplace_back());
    }
    template <class T>
    static void read(const JsonReader& value, std::optional<T>& out) {
        read(value, out.emplace());
    }

    void operator()(std::string_view key, auto& out) const {
        // An absent key leaves the member untouched. This is how older saves keep the defaults.
        if (const auto value = object.find(key)) read(*value, out);
    }
};

}  // namespace

Json toStoredJson(const UserRecord& user) {
    Writer field;
    field("serialVersion", SERIAL_VERSION);
    eachField(user, field);
    return std::move(field.members);
}

UserRecord fromStoredJson(const JsonReader& stored) {
    UserRecord user;
    // Every save ever written has a balance, so an object without one is not a player.
    user.balance = stored.get<Credits>("balance");
    // This pass reads the balance again but would silently skip a missing one, so the strict get
    // above is what makes it mandatory.
    Reader::read(stored, user);
    return user;
}

// Not meant for loading: the balance is called "coins" here, so fromStoredJson would reject the
// result.
Json toUserSaveSnapshot(const UserRecord& user) {
    Writer field;
    field("serialVersion", SERIAL_VERSION);
    field("coins", user.balance);
    field("exp", user.experience);
    field("status_points", user.statusPoints);
    // Boosts and charms are flattened into top-level keys such as "boost_x2", where the stored
    // form nests them under "boosts" and "charms".
    for (const Boost boost : BOOSTS) field("boost_x" + std::to_string(typeNumber(boost)), user.boosts[boost]);
    for (const Charm charm : CHARMS) field("charm_" + std::to_string(typeNumber(charm)), user.charms[charm]);
    field("lastLobbyNumber", user.lastUsedLobbyNumber);
    field("user_settings", user.settings);
    eachSharedField(user, field);
    return std::move(field.members);
}

}  // namespace slots
