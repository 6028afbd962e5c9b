/*
 * Builds random ids symbol by symbol, with repeats allowed and no check that an id is new.
 */
#include "services/support/guid_service.hpp"

#include "base/random.hpp"

namespace slots {

std::string GuidService::generate() {
    return draw(36, "ABCDEF123456789");
}

std::string GuidService::generateShortId() {
    // Drawn in its own statement, since the operands of `+` may be evaluated in either order and
    // both draws use the same random source.
    const std::string letters = draw(2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return letters + draw(9, "123456789");
}

std::string GuidService::draw(int length, std::string_view symbols) {
    std::string id;
    while (std::ssize(id) < length) id += random_.pick(symbols);
    return id;
}

}  // namespace slots
