/*
 * Creates the node for a singleton that was found nowhere, and removes the node of a surplus one.
 */
#include "runtime/common/SingletonBase.h"

#include "engine/content/TypeInfo.h"

namespace Zamtor::Runtime {

Engine::Node& CreateSingletonNode(const std::type_info& type) {
    return Engine::Node::Create(Engine::ReadableName(type) + " Auto-Generated");
}

void DiscardDuplicate(Engine::Node& node) {
    node.SetActive(false);
    node.Destroy();
}

}  // namespace Zamtor::Runtime
