/*
 * Resolves node paths, trying direct children first, then any depth, then the root's own name.
 * When a required node is not found, it reports that and supplies a lasting substitute.
 */
#include "engine/widgets/Lookup.h"

#include <map>
#include <string>
#include <typeindex>

#include "base/MissingResources.h"

namespace engine::detail {

Node* nodeAtPath(Node* root, std::string_view path) {
    if (!root || path.empty()) {
        return nullptr;
    }
    if (Node* direct = root->find(path)) {
        return direct;
    }
    // Doubles each slash to search at any depth: "a/b" becomes "//a//b".
    std::string atAnyDepth = "//";
    for (const char character : path) {
        atAnyDepth.append(character == '/' ? 2 : 1, character);
    }
    if (Node* deeper = root->find(atAnyDepth)) {
        return deeper;
    }
    return root->getName() == path ? root : nullptr;
}

Node* reportAndStandIn(Node* root, std::string_view path, const std::type_info& type, Ref<Node> (*make)()) {
    const std::string place = (root ? root->getName() + "/" : "") + std::string(path);
    base::reportMissing("node", nodeAtPath(root, path) ? place + " (is of another kind)" : place);

    // Callers keep borrowed pointers for as long as they like, so stand-ins are never dropped, but used again.
    using StandIns = std::map<std::pair<std::type_index, std::string>, Ref<Node>>;
    Ref<Node>& standIn = immortal<StandIns>()[{type, std::string(path)}];
    if (!standIn) {
        standIn = make();
    }
    return standIn;
}

}  // namespace engine::detail
