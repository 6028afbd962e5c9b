#pragma once

#include <memory>

namespace slots {

class CustomUiLogic;
class SymbolAnimation;
struct VideoParts;

/// A feature whose animation needs its state may give the line show one of its own in place of this.
std::unique_ptr<SymbolAnimation> makeSymbolAnimation(VideoParts& parts);

/// By the machine's feature family, or else its scatter presentation. Never null.
std::unique_ptr<CustomUiLogic> makeCustomUiLogic(VideoParts& parts);

}  // namespace slots
