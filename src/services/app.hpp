/*
 * Gathers in one struct what the services need to reach each other: references to the engine parts
 * first, then a slot for each service. Services such as the resource packs keep an `App&` and look
 * up their neighbours at the moment of a call, so a slot has to be filled before the first call
 * that reads it, not before the service that uses it is built. Since members are destroyed from
 * last to first, the logger outlasts the services that write to it.
 */
#pragma once

#include <filesystem>

#include "services/service_slot.hpp"

namespace slots {

namespace platform {
// Declarations suffice here because the types below appear only as references and as template
// arguments. A source that calls into a service includes that service's own header as well.
struct Platform;
}
namespace stage {
class SceneManager;
class Stage;
}  // namespace stage

class AudioChannels;
class BonusGameService;
class BonusTimerService;
class CloudVariableService;
class EmailService;
class FacebookFriendsRewardService;
class FacebookFriendsService;
class FacebookService;
class FacebookShareService;
class FlurryAnalyticsService;
class GameCenterService;
class GetTimeService;
class I18nService;
class IapService;
class ImageSheetService;
class JackpotService;
class KeychainService;
class LoadingGlassPaneWidget;
class LobbyPages;
class LoggingService;
class MachineCatalogue;
class MachineNumService;
class NotificationService;
class PackVersionService;
class PurchaseLogService;
class Random;
class RateAppService;
class RealPrizesTimerService;
class ResourcePackService;
class ServerTimeSync;
class SoundLoader;
class SoundPlayer;
class SpecialOfferService;
class SpecialOfferTimerService;
class SpinBooking;
class SpinService;
class StuckPurchasesService;
class UniversalSounds;
class UserFacadeService;
class UserService;
class VideoAdService;
struct BuildConstants;
struct Edition;
struct SharedState;

/// Everything that lives as long as the app. The services stand in the order of their creation, and end in
/// the opposite order. Every screen includes this header, so it only declares.
struct App {
    // The references are bound when the struct is initialised and cannot be bound anew, so what
    // they name has to outlive it. The path below is held by value.
    platform::Platform& platform;
    const std::filesystem::path dataFolder;
    const Edition& edition;
    const BuildConstants& constants;
    Random& random;
    stage::Stage& stage;
    stage::SceneManager& scenes;
    SharedState& shared;

    // Created by `Game`.
    ServiceSlot<LoggingService> loggingService{};
    ServiceSlot<I18nService> i18nService{};
    // Takes only the platform, so it depends on no other slot.
    ServiceSlot<ImageSheetService> imageSheets{};
    ServiceSlot<ResourcePackService> resourcePackService{};
    ServiceSlot<GetTimeService> getTimeService{};
    ServiceSlot<KeychainService> keychainService{};
    ServiceSlot<UserService> userService{};
    ServiceSlot<UserFacadeService> userFacadeService{};
    ServiceSlot<PurchaseLogService> purchaseLogService{};
    ServiceSlot<EmailService> emailService{};
    ServiceSlot<GameCenterService> gameCenterService{};
    ServiceSlot<FlurryAnalyticsService> flurryAnalyticsService{};
    ServiceSlot<VideoAdService> videoAdsService{};  ///< only with `VIDEO_ADS_ACTIVE`

    // Created by the start-up scene.
    ServiceSlot<AudioChannels> audioChannels{};
    ServiceSlot<SoundLoader> soundLoader{};
    ServiceSlot<SoundPlayer> soundPlayer{};
    ServiceSlot<UniversalSounds> universalSounds{};
    ServiceSlot<RealPrizesTimerService> realPrizesTimerService{};
    ServiceSlot<SpecialOfferTimerService> specialOfferTimerService{};
    ServiceSlot<SpecialOfferService> specialOfferService{};
    ServiceSlot<BonusTimerService> bonusTimerService{};
    ServiceSlot<ServerTimeSync> serverTimeSync{};
    // `packNamed` and `editionPack` read this on each call, so neither can be used until the
    // start-up scene has filled it.
    ServiceSlot<PackVersionService> packVersionService{};
    ServiceSlot<MachineCatalogue> machineCatalogue{};
    ServiceSlot<MachineNumService> machineNumService{};
    // `lobbyPack` takes both name and version from here and leaves the version service aside.
    ServiceSlot<LobbyPages> lobbyPages{};
    ServiceSlot<FacebookService> facebookService{};
    ServiceSlot<FacebookFriendsService> facebookFriendsService{};
    ServiceSlot<FacebookFriendsRewardService> facebookFriendsRewardService{};
    ServiceSlot<JackpotService> jackpotService{};
    ServiceSlot<SpinBooking> spinBooking{};
    ServiceSlot<SpinService> spinService{};  ///< the classic one; a video machine makes its own
    ServiceSlot<BonusGameService> bonusGameService{};
    ServiceSlot<FacebookShareService> facebookShareService{};
    ServiceSlot<RateAppService> rateAppService{};
    // Its constructor reads only the stage and the constants; loading also needs the logger.
    ServiceSlot<CloudVariableService> cloudVariableService{};
    ServiceSlot<NotificationService> notificationService{};
    ServiceSlot<StuckPurchasesService> stuckPurchasesService{};
    ServiceSlot<IapService> iapService{};
    ServiceSlot<LoadingGlassPaneWidget> loadingGlassPaneWidget{};
};

}  // namespace slots
