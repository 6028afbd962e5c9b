#pragma once

#include <vector>

#include "services/shared_state.hpp"
#include "services/store/store_service.hpp"
#include "widgets/screen.hpp"

namespace slots {

/// What one page of the store shows.
struct StorePageContent {
    StorePage page = StorePage::credits;
    std::vector<PackOffer> offers;
    std::optional<int> level{};
    std::optional<int> bonusPercentage{};
};

/// "Credits", as the page stands in app-flow steps and analytics events.
std::string pageTitle(StorePage page);

/// The rows of one page, of which one is selected, and its buy button. It takes its picture with it.
class StorePageView {
public:
    StorePageView(Screen& screen, stage::Group& parent, const StorePageContent& content,
                  std::function<void(int pack)> onBuy);
    ~StorePageView();

private:
    void addRow(int row, const PackOffer& offer);
    void addBuyLabel(std::optional<int> bonusPercentage);
    void onBackTouch(const stage::TouchEvent& event);
    void select(int row);
    std::optional<int>& selection() const;
    stage::Frame frame(std::string_view part) const;

    Screen& screen_;
    stage::Scope scope_;
    StorePage page_;
    stage::ImageSheet sheet_;
    stage::GroupPtr group_;
    stage::ImagePtr band_;
    stage::ImagePtr marker_;
};

}  // namespace slots
