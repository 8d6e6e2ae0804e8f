#include "FiveSearch.h"

namespace quinarelle {

std::optional<FiveCells> FindFive(const Board&, int) {
    return std::nullopt; // TODO engine
}

} // namespace quinarelle
