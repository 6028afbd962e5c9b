#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace slots::platform {

struct MailAttachment {
    std::filesystem::path file;  ///< left out when it does not exist
    std::string type;
};

struct MailMessage {
    std::string to;
    std::string subject;
    std::string body;  ///< plain text
    std::vector<MailAttachment> attachments;
};

class Mail {
public:
    virtual ~Mail() = default;

    /// Opens the composer and returns at once. Whether the player sends the message is never told.
    virtual void compose(const MailMessage& message) = 0;
};

}  // namespace slots::platform
