#include "LineSplitter.h"

namespace quinarelle {

std::vector<std::string> LineSplitter::Feed(std::string_view bytes) {
    std::vector<std::string> lines;
    for (char c : bytes) {
        const bool lfOfCrLf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (lfOfCrLf)
            continue;
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(pending_));
            pending_.clear();
            continue;
        }
        if (pending_.size() <= maxLength_)
            pending_ += c;
    }
    return lines;
}

std::optional<std::string> LineSplitter::Finish() {
    afterCr_ = false;
    if (pending_.empty())
        return std::nullopt;
    std::string last = std::move(pending_);
    pending_.clear();
    return last;
}

} // namespace quinarelle
