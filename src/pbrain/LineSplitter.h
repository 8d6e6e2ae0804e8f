#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quinarelle {

// Cuts a byte stream into lines ended by CR LF, LF or a lone CR. A CR ends
// its line at once, without waiting to see whether an LF follows (the LF
// that does follow is then dropped), so a manager that ends lines with CR
// alone is answered immediately.
//
// A line keeps at most maxLength + 1 bytes; the rest of an overlong line is
// dropped, so the reader's memory stays bounded while the receiver can
// still tell that the line was too long.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t maxLength) : maxLength_(maxLength) {}

    // The lines that the bytes complete, in order.
    std::vector<std::string> Feed(std::string_view bytes);

    // At end of input: the last line when it had no line end.
    std::optional<std::string> Finish();

private:
    std::size_t maxLength_;
    std::string pending_;
    bool afterCr_ = false;
};

} // namespace quinarelle
