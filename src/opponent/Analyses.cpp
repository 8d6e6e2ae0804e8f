#include "Analyses.h"

#include "AnalysisTables.h"

namespace quinarelle {

std::optional<Cell> Analiz4Hor(const Board& board, int side, int other) {
    return RunPasses(kAnaliz4HorPasses, board, side, other);
}
std::optional<Cell> Analiz4Ver(const Board& board, int side, int other) {
    return RunPasses(kAnaliz4VerPasses, board, side, other);
}
std::optional<Cell> Analiz4Diag(const Board& board, int side, int other) {
    return RunPasses(kAnaliz4DiagPasses, board, side, other);
}
std::optional<Cell> Analiz3Hor(const Board& board, int side, int other) {
    return RunPasses(kAnaliz3HorPasses, board, side, other);
}
std::optional<Cell> Analiz3Ver(const Board& board, int side, int other) {
    return RunPasses(kAnaliz3VerPasses, board, side, other);
}
std::optional<Cell> Analiz3Diag(const Board& board, int side, int other) {
    return RunPasses(kAnaliz3DiagPasses, board, side, other);
}

std::optional<Cell> RazryvHor(const Board& board, int side, int other) {
    return RunPasses(kRazryvHorPasses, board, side, other);
}
std::optional<Cell> RazryvVer(const Board& board, int side, int other) {
    return RunPasses(kRazryvVerPasses, board, side, other);
}
std::optional<Cell> RazryvDiag(const Board& board, int side, int other) {
    return RunPasses(kRazryvDiagPasses, board, side, other);
}
std::optional<Cell> Ugolok(const Board& board, int side, int other) {
    return RunPasses(kUgolokPasses, board, side, other);
}

std::optional<Cell> Analiz2Hor(const Board& board) {
    return RunPasses(kAnaliz2HorPasses, board, csComputer, csHuman);
}
std::optional<Cell> Analiz2Ver(const Board& board) {
    return RunPasses(kAnaliz2VerPasses, board, csComputer, csHuman);
}
std::optional<Cell> Analiz2Diag(const Board& board) {
    return RunPasses(kAnaliz2DiagPasses, board, csComputer, csHuman);
}

std::optional<Cell> Analiz1(const Board& board, std::int32_t LastX) {
    // The rightward extension is tried only after a human stone in an odd
    // column (lowest bit set, negative values included).
    std::span<const PatternPass> passes = kAnaliz1Passes;
    if ((LastX & 1) == 0)
        passes = passes.subspan(1);
    return RunPasses(passes, board, csComputer, csHuman);
}

} // namespace quinarelle
