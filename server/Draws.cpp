#include "server/Draws.h"

namespace server {

int Draws::below(int limit) {
    const auto range = static_cast<std::uint64_t>(limit);
    // Draws past the last whole multiple of the range are thrown back, so that no value is likelier than another.
    const std::uint64_t usable = std::mt19937_64::max() - std::mt19937_64::max() % range;
    std::uint64_t value = _engine();
    while (value >= usable) {
        value = _engine();
    }
    return static_cast<int>(value % range);
}

}  // namespace server
