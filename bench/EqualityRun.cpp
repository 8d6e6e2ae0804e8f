// The long run of the equality check: the compiled move choice, each
// cascade step on its own and the five search against the plain scanner on
// millions of positions, the first hundred thousand being those the test
// command checks.
//
//   quinarelle-equality [positions, default 1000000] [seed, default 20240601]
//
// Exit status 0 when every position agrees, 1 at the first that does not
// (printed), 2 on bad arguments.

#include "opponent/CascadeTable.h"
#include "EqualityPositions.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

using namespace quinarelle;
using namespace quinarelle::reference;

namespace {

template <typename Number>
bool ParseArgument(const char* text, Number& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc{} && end == view.data() + view.size();
}

} // namespace

int main(int argc, char** argv) {
    long long count = 1000000;
    std::uint32_t seed = 20240601;
    if (argc > 3 || (argc > 1 && (!ParseArgument(argv[1], count) || count < 0)) ||
        (argc > 2 && !ParseArgument(argv[2], seed))) {
        std::fprintf(stderr, "usage: %s [positions] [seed]\n", argv[0]);
        return 2;
    }

    const auto started = std::chrono::steady_clock::now();
    EqualityPositions positions(seed);
    std::array<long long, kFallbackStep + 2> steps{};   // the last one: no move
    std::array<long long, kCascade.size() + 1> stepsOnTheirOwn{};
    std::map<std::string, long long> kinds;
    for (long long i = 0; i < count; ++i) {
        const Position position = positions.Next();
        const Verdict verdict = CompareForms(position);
        if (verdict.mismatch) {
            std::printf("position %lld differs: %s", i, verdict.mismatch->c_str());
            return 1;
        }
        ++steps[verdict.step < 0 ? steps.size() - 1 : static_cast<std::size_t>(verdict.step)];
        ++kinds[position.kind];
        for (std::size_t step = 1; step <= kCascade.size(); ++step)
            stepsOnTheirOwn[step] += (verdict.stepsMatching >> step) & 1u;
        if ((i + 1) % 250000 == 0)
            std::printf("%lld positions agree\n", i + 1);
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("all %lld positions agree (seed %u, %.1f s)\nkinds:", count, seed, seconds);
    for (const auto& [kind, n] : kinds)
        std::printf(" %s:%lld", kind.c_str(), n);
    std::printf("\nmoves by step:");
    for (std::size_t step = 0; step < steps.size(); ++step)
        if (steps[step]) {
            if (step + 1 == steps.size())
                std::printf(" none:%lld", steps[step]);
            else
                std::printf(" %zu:%lld", step, steps[step]);
        }
    std::printf("\nsteps matching when run on their own:");
    for (std::size_t step = 1; step <= kCascade.size(); ++step)
        std::printf(" %zu:%lld", step, stepsOnTheirOwn[step]);
    std::printf("\n");
    return 0;
}
