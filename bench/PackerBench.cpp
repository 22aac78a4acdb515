#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "bench/support/Figure.h"
#include "support/platform/Paths.h"

namespace {

/// Wall time, because the packer is many processes and the limits are those of someone who waits for it.
double packSeconds(const support::TemporaryFolder& folder) {
    const std::string command = PYTHON " '" + support::sourceFolder() + "content/pack' --out '" + folder.path() +
                                "content' --cache '" + folder.path() + "cache' >&2";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("the packer failed");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

SORVANE_BENCH(Packer) {
    const support::TemporaryFolder folder;
    bench::atMost("a full pack with an empty cache", packSeconds(folder), 120, "s");
    bench::atMost("an unchanged pack", std::min({packSeconds(folder), packSeconds(folder), packSeconds(folder)}), 2,
                  "s");
}
