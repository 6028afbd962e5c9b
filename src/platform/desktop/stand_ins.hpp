#pragma once

#include "platform/analytics.hpp"
#include "platform/console.hpp"
#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/keychain.hpp"
#include "platform/mail.hpp"
#include "platform/notifications.hpp"
#include "platform/pages.hpp"

// What a desktop does in place of the services that only a phone has.
namespace slots::platform {

/// A file for each entry, in a folder that only its owner may enter.
class FileKeychain : public Keychain {
public:
    explicit FileKeychain(std::filesystem::path folder);

    std::optional<std::string> read(const std::string& key, const std::string& service) const override;
    void save(const std::string& key, const std::string& text, const std::string& service) override;
    void remove(const std::string& key, const std::string& service) override;

private:
    std::filesystem::path fileOf(const std::string& key, const std::string& service) const;

    std::filesystem::path folder_;
};

/// One line of JSON for each event. A full file becomes the one older file, with the ending ".old".
class FileAnalytics : public Analytics {
public:
    static constexpr std::uintmax_t LARGEST_FILE = std::uintmax_t{512} * 1024;

    explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void init(const std::string& /*applicationKey*/) override {}
    void logEvent(const std::string& name, const Json& parameters) override;

private:
    std::filesystem::path file_;
};

/// Tells the console what a phone would have scheduled.
class ConsoleNotifications : public Notifications {
public:
    explicit ConsoleNotifications(Console& console) : console_(console) {}

    void registerApp() override {}
    void schedule(const Notification& notification) override;
    void cancelAll() override;
    void setBadge(int number) override;

private:
    Console& console_;
};

/// Saves the message as a draft that any mail program opens, and tells the player where it is.
class FileMail : public Mail {
public:
    FileMail(std::filesystem::path folder, Dialogs& dialogs)
        : folder_(std::move(folder)), dialogs_(dialogs) {}

    void compose(const MailMessage& message) override;

private:
    std::filesystem::path folder_;
    Dialogs& dialogs_;
};

/// Hands web addresses, and nothing else, to `browse`.
class BrowserPages : public Pages {
public:
    using Browse = std::function<void(const std::string& url)>;

    BrowserPages(const Device& device, Browse browse) : device_(device), browse_(std::move(browse)) {}

    void openUrl(const std::string& url) override;
    void openStorePage(const StoreListing& app) override;
    void openRatePage(const StoreListing& app) override { openStorePage(app); }

private:
    const Device& device_;
    Browse browse_;
};

}  // namespace slots::platform
