/*
 * Turns requests for phone services into plain files, console lines and web addresses. Keychain
 * entries and mail drafts go through `writeWholeFile`, while statistics are appended to a log
 * directly. `escaped` serves the keychain's file names, the attachment names and the store
 * addresses, so a change to it also changes where saved entries are looked for. A message runs
 * from `compose` through `mailText` and `mailPart` into a new ".eml" file, and a dialog tells the
 * player the outcome.
 */
#include "platform/desktop/stand_ins.hpp"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/disk_files.hpp"

namespace slots::platform {
namespace {

namespace fs = std::filesystem;

constexpr auto MAIL_BOUNDARY = "=_part_=";  // base64 cannot contain it

/// Safe as a file's name and as a part of an address.
std::string escaped(std::string_view text) {
    std::string result;
    // The letter is unsigned because `std::isalnum` is undefined for negative values. A space
    // becomes "%20", and each byte of a UTF-8 letter is encoded on its own.
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || letter == '_' || letter == '.' || letter == '-';
        result += plain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return result;
}

std::string base64(std::string_view bytes) {
    // Four characters for each whole group of three bytes, four for a remainder and one for the
    // zero that `EVP_EncodeBlock` adds. A single byte needs 0 + 5; the resize then keeps the 4
    // characters that the call counts.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

/// Anything but printable ASCII is encoded, so a value can never start a header of its own.
std::string headerValue(const std::string& text) {
    const bool plain = std::ranges::all_of(text, [](char letter) { return letter >= ' ' && letter <= '~'; });
    return plain ? text : "=?UTF-8?B?" + base64(text) + "?=";
}

std::string mailPart(const std::string& headers, std::string_view content) {
    // 57 bytes become 76 characters, the longest line that MIME allows in base64. As a multiple of
    // 3, it also keeps "=" padding out of every line but the last.
    constexpr std::size_t BYTES_A_LINE = 57;
    auto part =
        fmt::format("--{}\r\n{}\r\nContent-Transfer-Encoding: base64\r\n\r\n", MAIL_BOUNDARY, headers);
    for (std::size_t at = 0; at < content.size(); at += BYTES_A_LINE) {
        part += base64(content.substr(at, BYTES_A_LINE)) + "\r\n";
    }
    return part;
}

std::string mailText(const MailMessage& message) {
    auto text = fmt::format(
        "To: {}\r\nSubject: {}\r\nX-Unsent: 1\r\nMIME-Version: 1.0\r\n"
        "Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n",
        headerValue(message.to), headerValue(message.subject), MAIL_BOUNDARY);
    text += mailPart("Content-Type: text/plain; charset=UTF-8", message.body);
    for (const auto& [file, type] : message.attachments) {
        const auto headers =
            fmt::format("Content-Type: {}\r\nContent-Disposition: attachment; filename=\"{}\"",
                        headerValue(type), escaped(file.filename().string()));
        // An attachment that does not exist is left out. One that exists but cannot be read
        // throws, and `compose` then saves no message at all.
        if (const auto content = readWholeFile(file)) text += mailPart(headers, *content);
    }
    return text + fmt::format("--{}--\r\n", MAIL_BOUNDARY);
}

}  // namespace

FileKeychain::FileKeychain(fs::path folder) : folder_(std::move(folder)) {
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::owner_all);
}

fs::path FileKeychain::fileOf(const std::string& key, const std::string& service) const {
    // `escaped` turns an "@" into "%40", so the one added here marks where the service ends, and
    // two different pairs cannot share a file.
    return folder_ / (escaped(service) + "@" + escaped(key));
}

std::optional<std::string> FileKeychain::read(const std::string& key, const std::string& service) const {
    return readWholeFile(fileOf(key, service));
}

void FileKeychain::save(const std::string& key, const std::string& text, const std::string& service) {
    writeWholeFile(fileOf(key, service), text);
}

void FileKeychain::remove(const std::string& key, const std::string& service) {
    std::error_code error;
    fs::remove(fileOf(key, service), error);
    if (error) throw FileError(error.message());
}

void FileAnalytics::logEvent(const std::string& name, const Json& parameters) {
    std::error_code error;  // the game goes on without its statistics
    // A missing file sets `error`, which prevents the rename, and the append below creates it. The
    // size has to come first, because `!error` tests the result of that call.
    if (fs::file_size(file_, error) > LARGEST_FILE && !error)
        fs::rename(file_, file_.string() + ".old", error);
    std::ofstream(file_, std::ios::app)
        << Json().set("event", name).set("parameters", parameters).dump() << '\n';
}

void ConsoleNotifications::schedule(const Notification& notification) {
    console_.print(fmt::format("NOTIFICATIONS: In {} s, with badge {}: {}", notification.delay.count(),
                               notification.badge, notification.alert));
}

void ConsoleNotifications::cancelAll() {
    console_.print("NOTIFICATIONS: All cancelled");
}

void ConsoleNotifications::setBadge(int number) {
    console_.print(fmt::format("NOTIFICATIONS: Badge {}", number));
}

void FileMail::compose(const MailMessage& message) {
    // `FileError` and the exceptions of the filesystem library both derive from
    // `std::runtime_error`, so a failed folder, attachment or draft ends in the second dialog.
    try {
        fs::create_directories(folder_);
        fs::path file;
        // The empty path starts the loop, which then stops at the first free number: with messages
        // 1 and 2 present, the draft becomes "message-3.eml".
        for (int number = 1; file.empty() || fs::exists(file); ++number) {
            file = folder_ / fmt::format("message-{}.eml", number);
        }
        writeWholeFile(file, mailText(message));
        dialogs_.showScreen({"Message saved", "Open it in your mail program to send it:\n" + file.string()});
    } catch (const std::runtime_error& error) {
        dialogs_.showScreen({"Message not saved", error.what()});
    }
}

void BrowserPages::openUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) browse_(url);
}

void BrowserPages::openStorePage(const StoreListing& app) {
    const auto open = [this](const std::string& address, const std::string& id) {
        if (!id.empty()) openUrl(address + escaped(id));
    };
    // A store without an id for this app opens nothing, and neither does the store "none", which
    // matches no line below.
    const auto& store = device_.targetAppStore;
    if (store == "apple") open("https://apps.apple.com/app/id", app.iosAppId);
    if (store == "google") open("https://play.google.com/store/apps/details?id=", app.androidPackage);
    if (store == "amazon") open("https://www.amazon.com/gp/mas/dl/android?p=", app.androidPackage);
    if (store == "nook") open("https://www.barnesandnoble.com/s/", app.nookEan);
}

}  // namespace slots::platform
