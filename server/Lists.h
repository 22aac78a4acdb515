/*
 * Linear searches over unsorted sequences, with nothing indexed or cached between calls.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace server {

inline bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps the order of first adding: 7 leaves {3, 7} as it is, 5 makes it {3, 7, 5}.
inline void addOnce(std::vector<int>& ids, int id) {
    if (!contains(ids, id)) {
        ids.push_back(id);
    }
}

/// The first record whose getter yields the key, or null.
template <typename Records, typename Getter, typename Key>
auto* findBy(Records& records, Getter getter, const Key& key) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto& record) { return std::invoke(getter, record) == key; });
    // Points into the caller's container, so it dangles once that record is moved or erased.
    return found == records.end() ? nullptr : &*found;
}

}  // namespace server
