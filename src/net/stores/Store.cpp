/*
 * Lets a plain vector of ids serve as a set that keeps the order of adding.
 */
#include "net/stores/Store.h"

#include <algorithm>

namespace store {

bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void addOnce(std::vector<int>& ids, int id) {
    if (!contains(ids, id)) {
        ids.push_back(id);
    }
}

}  // namespace store
