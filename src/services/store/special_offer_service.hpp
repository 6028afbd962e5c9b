#pragma once

#include "services/player/scrambled_file.hpp"
#include "services/time/get_time_service.hpp"

namespace slots {

/// In milliseconds of server time. The pause after an offer follows from its end.
struct SpecialOfferData {
    std::int64_t offerStartTime = 0;
    std::int64_t offerExpirationTime = 0;
};

/// The cycle of offers and pauses for players who have never bought anything. It runs on the server's clock
/// and survives a restart, and through the keychain a new installation too.
class SpecialOfferService {
public:
    using Listener = std::function<void(bool offerIsActive)>;

    explicit SpecialOfferService(App& app);

    bool canRunSpecialOffer();
    /// The seconds to count of the phase that `now` lies in. Starts an offer if one is due.
    std::int64_t getOfferTiming(std::int64_t now);
    /// For every value of the count; at 0 the next phase follows.
    void updateOffer(std::int64_t secondsLeft);
    /// What the offer gives this player now.
    Credits getCreditsReward();
    void onItemBought();
    bool checkStateOfOffer() const { return offerIsActive_; }

    /// Hears the state once a second. A scene wraps it in its scope's `guard`.
    void setListener(Listener listener) { listener_ = std::move(listener); }

private:
    std::int64_t startNextPhase(ServerTime time);
    void initOffer(std::int64_t now);
    void tellListener() const;
    void saveSpecialOfferData(const SpecialOfferData& data);
    std::optional<SpecialOfferData> getSpecialOfferData();

    App& app_;
    stage::Scope timeRequest_;
    ScrambledFile file_;
    bool offerIsActive_ = false;
    Listener listener_;
};

}  // namespace slots
