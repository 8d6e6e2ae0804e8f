#include "FieldMasks.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quinarelle {

namespace {

static_assert(Board::FieldMin == 1 && Board::FieldMax + 5 < 32,
              "column words hold the field's rows with room for the scans' shifts");
// The packing reads 24 cells of a column at once; a field column must fit.
static_assert(Board::FieldMax <= 24 && Board::Size >= 24);

// Eight bytes, each 0 or 1, as eight bits, byte 0 the lowest. The
// multiplier moves byte i's bit to bit 56 + i without any two partial
// products meeting, so no carry disturbs the result.
constexpr std::uint64_t PackBytes(std::uint64_t bytes) {
    return (bytes * 0x0102040810204080ull) >> 56;
}

// Cells 1..24 of a column, the bit of each cell's state at `stateBit` (0 a
// human stone, 1 a computer stone: csEmpty, csHuman and csComputer are 0, 1
// and 2), moved to bit Y.
ColumnBits PackColumn(const CellState* cells, int stateBit) {
    constexpr std::uint64_t lowBits = 0x0101010101010101ull;
    std::uint64_t packed = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (int chunk = 0; chunk < 3; ++chunk) {
            std::uint64_t bytes;
            std::memcpy(&bytes, cells + 8 * chunk, sizeof bytes);
            packed |= PackBytes((bytes >> stateBit) & lowBits) << (8 * chunk);
        }
    } else {
        for (int i = 0; i < 24; ++i)
            packed |= std::uint64_t{(cells[i] >> stateBit) & 1u} << i;
    }
    // Cell Y = 1 is byte 0: shift it to bit 1.
    return static_cast<ColumnBits>(packed << 1) & kFieldRows;
}

} // namespace

ColumnWords SideColumns(const Board& board, int side) {
    ColumnWords words{};
    if (side != csHuman && side != csComputer)
        return words;
    const int stateBit = side == csHuman ? 0 : 1;
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x)
        words[x] = PackColumn(board.Column(x), stateBit);
    return words;
}

FieldMasks MasksOf(const Board& board) {
    FieldMasks masks;
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x) {
        const ColumnBits human = PackColumn(board.Column(x), 0);
        const ColumnBits computer = PackColumn(board.Column(x), 1);
        masks.human[x] = human;
        masks.computer[x] = computer;
        masks.empty[x] = kFieldRows & ~(human | computer);
        masks.notHuman[x] = kFieldRows & ~human;
        masks.notComputer[x] = kFieldRows & ~computer;
    }
    return masks;
}

FieldMasks MasksOf(const Board& board, const FieldShape& shape) {
    FieldMasks masks = MasksOf(board);
    const int size = std::clamp(shape.size, 0, Board::FieldMax);
    const ColumnBits rows = kFieldRows & ((ColumnBits{1} << (size + 1)) - 1);
    for (int x = Board::FieldMin; x <= Board::FieldMax; ++x) {
        const ColumnBits inside = x <= size ? rows : 0;
        for (ColumnWords* words : {&masks.human, &masks.computer, &masks.notHuman, &masks.notComputer})
            (*words)[x] &= inside;
        masks.empty[x] &= inside & ~shape.closed[x];
    }
    return masks;
}

} // namespace quinarelle
