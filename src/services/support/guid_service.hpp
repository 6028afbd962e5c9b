#pragma once

#include <string>
#include <string_view>

namespace slots {

class Random;

/// The ids by which support tells mails apart. None holds a 0, which is too easily taken for an O.
class GuidService {
public:
    explicit GuidService(Random& random) : random_(random) {}

    /// 36 characters of A to F and 1 to 9.
    std::string generate();
    /// Two letters and nine digits.
    std::string generateShortId();

private:
    std::string draw(int length, std::string_view symbols);

    Random& random_;
};

}  // namespace slots
