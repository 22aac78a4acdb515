#pragma once

#include <cstddef>

namespace bench {

/// How often the calling thread has used `operator new` so far.
std::size_t allocationCount();

}  // namespace bench
