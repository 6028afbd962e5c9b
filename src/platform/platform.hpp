#pragma once

namespace slots {
class CallQueue;
}

namespace slots::platform {

class Ads;
class Analytics;
class Audio;
class Billing;
class Clock;
class Console;
class Dialogs;
class Files;
class GameNetwork;
class Http;
class IdleTimer;
class Keychain;
class Mail;
class Notifications;
class Pages;
class Renderer;
class SocialNetwork;
class Zip;
struct Device;

/// Everything the game may ask of the device. A backend owns the services and outlives the game.
/// A new service needs a line here, and a member in `DesktopPlatform` and in `HeadlessPlatform`.
struct Platform {
    CallQueue& calls;
    const Device& device;
    Clock& clock;
    Console& console;
    Files& files;
    Keychain& keychain;
    Renderer& renderer;
    Audio& audio;
    Dialogs& dialogs;
    Billing& billing;
    Ads& ads;
    Http& http;
    Zip& zip;
    Analytics& analytics;
    Notifications& notifications;
    Mail& mail;
    Pages& pages;
    SocialNetwork& socialNetwork;
    GameNetwork& gameNetwork;
    IdleTimer& idleTimer;
};

}  // namespace slots::platform
