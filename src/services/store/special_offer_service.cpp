/*
 * Runs the cycle of special offers and pauses and works out what the offer pays. getOfferTiming
 * finds the present phase from the saved record and the server's time, and updateOffer moves to
 * the next phase when the count reaches 0, by asking for the time and giving the new length to the
 * timer service. Only the offer's start and end are stored; the pause is derived from them. The
 * flag offerIsActive_ holds the state that listeners hear.
 */
#include "services/store/special_offer_service.hpp"

#include <algorithm>

#include "content/edition.hpp"
#include "platform/device.hpp"
#include "platform/json_reader.hpp"
#include "platform/platform.hpp"
#include "services/analytics/logging_service.hpp"
#include "services/app.hpp"
#include "services/cloud_variable_service.hpp"
#include "services/player/keychain_service.hpp"
#include "services/player/user_facade_service.hpp"
#include "services/store/products.hpp"
#include "services/store/special_offer_timer_service.hpp"
#include "services/store/store_discount_service.hpp"
#include "services/store/store_service.hpp"

namespace slots {
namespace {

// The phase lengths are in seconds, the record in milliseconds. Since decode accepts only records
// of exactly this length, changing it makes saved offers count as none.
constexpr std::int64_t OFFER_SECONDS = 1199;
constexpr std::int64_t PAUSE_SECONDS = 7200;
// The count used when no offer may run or the server's time is unknown, so that the cycle tries
// again after it.
constexpr std::int64_t RECHECK_SECONDS = 30;
constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr int OFFERED_PACK = 4;
// Names both the file and the keychain entry, so a new name would lose the offers already saved.
constexpr auto RECORD_NAME = "sos";

int firstLevelWithOffers(std::string_view edition) {
    if (edition == "tarvik" || edition == "zerevorare") return 11;
    return edition == "dusmane" ? 23 : 15;
}

/// A damaged record counts as none.
std::optional<SpecialOfferData> decode(const std::optional<Json>& record) {
    if (!record) return std::nullopt;
    try {
        const JsonReader reader(*record, RECORD_NAME);
        const SpecialOfferData data{reader["offerStartTime"].as<std::int64_t>(),
                                    reader["offerExpirationTime"].as<std::int64_t>()};
        // A record that starts at 1000 must end at 1200000, which is 1000 + 1199 * 1000. Any other
        // length is rejected.
        const bool isWhole = data.offerStartTime >= 0 && data.offerExpirationTime > data.offerStartTime &&
                             data.offerExpirationTime - data.offerStartTime == OFFER_SECONDS * MS_PER_SECOND;
        return isWhole ? std::optional(data) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

}  // namespace

SpecialOfferService::SpecialOfferService(App& app)
    : app_(app), timeRequest_(app.stage), file_(app.platform.files, RECORD_NAME, app.constants.STORE_SHIFT) {}

// The order matters: the project's switch overrides everything, while a waiting paid offer
// overrides the conditions on purchases and level.
bool SpecialOfferService::canRunSpecialOffer() {
    if (!app_.constants.SPECIAL_OFFER_ENABLED_FOR_PROJECT) return false;
    if (app_.platform.device.isIphoneOs() && app_.cloudVariableService->isInReviewMode()) return true;
    const UserRecord& user = app_.userFacadeService->refresh();
    // An offer that has been paid for and not handed over yet is only ever handed over here.
    if (std::ranges::count(user.stuckPurchases, SPECIAL_OFFER_PRODUCT) > 0) return true;
    return user.totalPurchases == 0 && user.level >= firstLevelWithOffers(app_.edition.id());
}

// Both times are in milliseconds and the result in seconds. For an offer that ended 10 seconds
// ago, offerLeft is -10000 and pauseLeft is 7190000, so 7190 seconds of pause remain. Fractions
// are cut off, so less than a second left gives 0.
std::int64_t SpecialOfferService::getOfferTiming(std::int64_t now) {
    // An answer that is still under way would end the phase that is found here.
    timeRequest_.cancelAll();
    if (!canRunSpecialOffer()) {
        app_.loggingService->print("SPECIAL_OFFER_SERVICE:getOfferTiming_Offer_Not_Available");
        return RECHECK_SECONDS;
    }
    if (const std::optional<SpecialOfferData> data = getSpecialOfferData()) {
        const std::int64_t offerLeft = data->offerExpirationTime - now;
        offerIsActive_ = offerLeft > 0;
        if (offerIsActive_) return offerLeft / MS_PER_SECOND;
        const std::int64_t pauseLeft = offerLeft + PAUSE_SECONDS * MS_PER_SECOND;
        if (pauseLeft > 0) return pauseLeft / MS_PER_SECOND;
    }
    // Reached without a usable record or after the pause is over. The offer starts at `now`, so
    // cycles missed while the game was closed are not made up.
    initOffer(now);
    return OFFER_SECONDS;
}

void SpecialOfferService::updateOffer(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) {
        // The request belongs to timeRequest_, so that getOfferTiming can drop an answer that
        // would come too late.
        app_.getTimeService->getCurrentTime(timeRequest_.guard(
            [this](ServerTime time) { app_.specialOfferTimerService->setCounting(startNextPhase(time)); }));
    }
    tellListener();
}

// An offer is followed by its pause even without a server time, because a pause needs no new
// record. A new offer needs the time for its start, so without it the cycle waits 30 seconds and
// asks again.
std::int64_t SpecialOfferService::startNextPhase(ServerTime time) {
    // Reads and clears the flag in one step, so it is off on every path except the one where
    // initOffer sets it again.
    const bool wasActive = std::exchange(offerIsActive_, false);
    if (time && !canRunSpecialOffer()) return RECHECK_SECONDS;
    if (wasActive) return PAUSE_SECONDS;
    if (!time) return RECHECK_SECONDS;
    initOffer(*time);
    return OFFER_SECONDS;
}

void SpecialOfferService::initOffer(std::int64_t now) {
    const SpecialOfferData data{now, now + OFFER_SECONDS * MS_PER_SECOND};
    saveSpecialOfferData(data);
    offerIsActive_ = true;
    app_.loggingService->print("SPECIAL_OFFER_SERVICE: Start Time: {} End Time: {}", data.offerStartTime,
                               data.offerExpirationTime);
}

// The offer gives the contents of credit pack 4 at the player's status, with the discount that
// applies now. A separate machine counts as level 1, and the full catalogue is used even there.
Credits SpecialOfferService::getCreditsReward() {
    const int bonus = StoreDiscountService(app_).getCreditsBonusPercentage();
    const UserRecord& user = app_.userFacadeService->refresh();
    const int level = app_.constants.SEPARATE_MACHINE ? 1 : user.level;
    return StoreService(app_.dataFolder, false)
        .getCreditsForPackStatusAndLevel(OFFERED_PACK, user.status, level, bonus)
        .total;
}

// Tells the listener at once instead of waiting for the next value of the count. The saved record
// stays as it is.
void SpecialOfferService::onItemBought() {
    offerIsActive_ = false;
    tellListener();
}

void SpecialOfferService::tellListener() const {
    // Calls a copy, so the listener may replace itself while it runs.
    if (const Listener listener = listener_) listener(offerIsActive_);
}

void SpecialOfferService::saveSpecialOfferData(const SpecialOfferData& data) {
    const Json record = Json::Object{{"offerStartTime", data.offerStartTime},
                                     {"offerExpirationTime", data.offerExpirationTime}};
    file_.write(record);
    app_.keychainService->saveDataToDevice(record, RECORD_NAME);
}

// The file comes first and the keychain is the fallback for a missing or damaged file.
std::optional<SpecialOfferData> SpecialOfferService::getSpecialOfferData() {
    if (const auto data = decode(file_.read())) {
        app_.loggingService->print("SPECIAL_OFFER_SERVICE: getUserData: data found in sandbox");
        return data;
    }
    const auto data = decode(app_.keychainService->loadDataFromDevice(RECORD_NAME));
    if (data) {
        app_.loggingService->print("SPECIAL_OFFER_SERVICE: getUserData: data found in keychain");
        // Writes the record back to the file, so the next call finds it there.
        saveSpecialOfferData(*data);
    }
    return data;
}

}  // namespace slots
