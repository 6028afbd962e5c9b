/*
 * Asks the player to agree to a price before the store is opened. On an iPhone OS device the store
 * is first asked for the product's title and localized price, while elsewhere a general text is
 * shown at once. Both ways lead to the same two-button alert, whose choice is logged and passed to
 * the caller's answer.
 */
#include "scenes/wheel/price_info.hpp"

#include "platform/device.hpp"
#include "platform/dialogs.hpp"
#include "platform/platform.hpp"
#include "services/store/iap_service.hpp"
#include "widgets/screen.hpp"

namespace slots {
namespace {

using Answer = std::function<void(bool)>;

void showPriceAlert(Screen& screen, std::string priceText, const Answer& answer) {
    const auto onButton = [&screen, answer](std::size_t button) {
        // Buttons count from 0 in the order of their labels, so 1 is Proceed and 0 is Cancel.
        const bool proceed = button == 1;
        screen.logEvent(proceed ? "Wheel_Paid_Spin_Price_Info_Proceed" : "Wheel_Paid_Spin_Price_Info_Cancel");
        answer(proceed);
    };
    screen.app.platform.dialogs.showAlert({"Price info", std::move(priceText), {"Cancel", "Proceed"}},
                                          screen.scene().scope.guard(onButton));
}

}  // namespace

void confirmPrice(Screen& screen, const std::string& product, const Answer& answer) {
    if (!screen.app.platform.device.isIphoneOs()) {
        showPriceAlert(screen, "To purchase this wheel spin please proceed to the store.", answer);
        return;
    }
    const auto onOk = [&screen, answer](const platform::Product& info) {
        showPriceAlert(screen,
                       fmt::format("{} has a price of {}, do you want to proceed with purchase?", info.title,
                                   info.localizedPrice),
                       answer);
    };
    // A failed request still answers, with false, so the caller is not left waiting.
    const auto onError = [&screen, answer](const std::string& message) {
        screen.app.platform.dialogs.showAlert({"Store error", "Cannot load product info: " + message});
        answer(false);
    };
    stage::Scope& scope = screen.scene().scope;
    screen.app.iapService->getProductInfoForItem(product, scope.guard(onOk), scope.guard(onError));
}

}  // namespace slots
