#pragma once

// The pattern passes compiled into word operations on the field's column
// masks. Each pass of the tables becomes, at compile time, a fixed
// sequence of loads, shifts and ANDs: for a start column X, the word
//   AND over the shape's cells k of  mask[condition k][X + dX_k] shifted by dY_k
// has bit Y set exactly when the shape placed at (X, Y) matches. The
// tables stay the only description of the analyses; nothing here knows
// any particular pass.

#include "CascadeTable.h"
#include "PatternPass.h"
#include "game/FieldMasks.h"

#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

namespace quinarelle::compiled {

// The column words whose cells meet a condition, for the side S stands for.
template <Condition condition, int Side>
constexpr ColumnWords FieldMasks::* MasksMeeting() {
    static_assert(Side == csHuman || Side == csComputer, "a pass runs for the human or the computer");
    switch (condition) {
    case Condition::Side: return Side == csHuman ? &FieldMasks::human : &FieldMasks::computer;
    case Condition::Empty: return &FieldMasks::empty;
    case Condition::NotOther:
        return Side == csHuman ? &FieldMasks::notComputer : &FieldMasks::notHuman;
    case Condition::Computer: return &FieldMasks::computer;
    case Condition::NotHuman: return &FieldMasks::notHuman;
    }
    return nullptr;
}

// The rows of a range as a column word.
constexpr ColumnBits RowsOf(Span rows) {
    ColumnBits bits = 0;
    for (int y = rows.First; y <= rows.Last; ++y)
        bits |= ColumnBits{1} << y;
    return bits;
}

// Cell `cell` of the shape for start column x: bit Y of the result is the
// condition met at (x + dX, Y + dY).
template <PatternCell cell, int Side>
ColumnBits CellWord(const FieldMasks& masks, int x) {
    constexpr auto words = MasksMeeting<cell.condition, Side>();
    static_assert(words != nullptr, "a pattern cell has a condition with no column words");
    static_assert(cell.dY > -int(sizeof(ColumnBits) * 8) && cell.dY < int(sizeof(ColumnBits) * 8),
                  "a pattern cell's row offset is wider than a column word");
    const ColumnBits column = (masks.*words)[x + cell.dX];
    if constexpr (cell.dY >= 0)
        return column >> cell.dY;
    else
        return column << -cell.dY;
}

// The cell the first match of the pass chooses, in the pass's loop order,
// or nothing. Side is the side S stands for; o excludes the other one.
template <PatternPass Pass, int Side>
std::optional<Cell> RunPass(const FieldMasks& masks) {
    static_assert(Pass.count > 0 && Pass.count <= PatternPass::MaxCells,
                  "a pattern pass has no cells or more than PatternPass::MaxCells");
    static_assert(Pass.chosen >= 0 && Pass.chosen < Pass.count, "a pattern pass chooses a cell it does not have");
    constexpr Span xs = ClipToField(Pass, true);
    constexpr Span ys = ClipToField(Pass, false);
    if constexpr (xs.Length() == 0 || ys.Length() == 0) {
        return std::nullopt;
    } else {
        // Start columns in groups of four, so the loop has no remainder to
        // handle; the columns past the range start from an empty word. The
        // extra columns read lie within the zero words past the field.
        constexpr int starts = xs.Length();
        constexpr int lanes = (starts + 3) / 4 * 4;
        constexpr int widestStep = [] {
            int widest = 0;
            for (int k = 0; k < Pass.count; ++k)
                widest = Pass.cells[k].dX > widest ? Pass.cells[k].dX : widest;
            return widest;
        }();
        static_assert(xs.First + lanes - 1 + widestStep < int(std::tuple_size_v<ColumnWords>),
                      "a pass reads a column past the zero words beyond the field: widen ColumnWords");
        constexpr ColumnBits rows = RowsOf(ys);
        constexpr std::array<ColumnBits, lanes> firstWords = [] {
            std::array<ColumnBits, lanes> words{};
            for (int i = 0; i < starts; ++i)
                words[i] = rows;
            return words;
        }();

        // Every start column is computed before any is looked at: in the
        // worst case nothing matches, and then only the OR of the words is
        // needed.
        std::array<ColumnBits, lanes> hits;
        ColumnBits any = 0;
        for (int i = 0; i < lanes; ++i) {
            const int x = xs.First + i;
            hits[i] = [&]<std::size_t... K>(std::index_sequence<K...>) {
                return (firstWords[i] & ... & CellWord<Pass.cells[K], Side>(masks, x));
            }(std::make_index_sequence<Pass.count>{});
            any |= hits[i];
        }
        if (any == 0)
            return std::nullopt;

        int i = 0;
        int y = 0;
        if constexpr (Pass.outerIsX) {
            // X outer: the smallest start column with a match, then its
            // smallest row.
            while (hits[i] == 0)
                ++i;
            y = std::countr_zero(hits[i]);
        } else {
            // Y outer: the smallest row with a match in any column, then the
            // smallest column matching in it.
            y = std::countr_zero(any);
            while (((hits[i] >> y) & 1u) == 0)
                ++i;
        }
        constexpr PatternCell chosen = Pass.cells[Pass.chosen];
        return Cell{xs.First + i + chosen.dX, y + chosen.dY};
    }
}

// A constant list of passes: an analysis's table or a cascade step's.
template <const auto& Table>
struct TablePasses {
    static constexpr std::span<const PatternPass> passes = Table;
};
template <std::size_t Step>
struct CascadeStepPasses {
    static constexpr std::span<const PatternPass> passes = kCascade[Step].passes;
};

// The passes of the list from `firstPass` on, in order; the first match's
// cell, or nothing.
template <typename List, int Side>
std::optional<Cell> RunPasses(const FieldMasks& masks, std::size_t firstPass = 0) {
    return [&]<std::size_t... P>(std::index_sequence<P...>) {
        std::optional<Cell> cell;
        (void)((P >= firstPass && (cell = RunPass<List::passes[P], Side>(masks)).has_value()) ||
               ...);
        return cell;
    }(std::make_index_sequence<List::passes.size()>{});
}

} // namespace quinarelle::compiled
