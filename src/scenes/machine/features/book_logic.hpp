#pragma once

#include <string_view>

#include "scenes/machine/features/book_members.hpp"
#include "scenes/machine/video/custom_ui_logic.hpp"
#include "scenes/machine/video/scatter_frames.hpp"

namespace slots {

/// A book machine: its scatters reveal one symbol, which in the free spins expands over its reels and pays.
class BookLogic : public CustomUiLogic {
public:
    explicit BookLogic(VideoParts& parts);
    ~BookLogic() override;

    void endOfEnterScene() override;
    void removeRectangles() override;
    void customUIOnSpin() override;
    void substituteSymbol(ReelSymbol& symbol, int reel, int fillIndex) override;
    void dialogsEnd() override;

private:
    /// Of the show of an expanded win.
    enum class Phase { Idle, OrdinaryLines, Turning, ExpandedLines };

    void step(std::string_view function) const;
    void print(std::string_view text) const;
    const video::BookSpin& book() const { return parts_.show.features().book.value(); }
    std::string solidName() const;
    void releaseSymbols();

    void queueScatterShow();
    void runScatterShow(bool waitsForLines);
    stage::Task playScatters();
    void runFreeSpinsShow();

    void runSpecialWin();
    void lineIteratorCallback(int index);
    void startSpecialSymbolAnimation();
    std::vector<int> greyOtherSymbols();
    void showExpandedLines();
    void endSpecialWin();

    VideoParts& parts_;
    const BookMember& member_;
    SoundPtr symbolChangeSound_;
    ScatterFrames frames_;
    stage::Handle scatterTimer_;
    Phase phase_ = Phase::Idle;
};

}  // namespace slots
