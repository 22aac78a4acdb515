#pragma once

namespace server {

struct Catalogues;

/// Throws a std::runtime_error at the first entry that names an id which does not exist. After this check the rules
/// may follow any reference from one catalogue into another.
void checkCatalogues(const Catalogues& catalogues);

}  // namespace server
