/*
 * Lends out effect nodes and takes them back, in lists keyed by the name of the template's root.
 * GetFromPool creates a missing pool on first use, and the instance carries the pool's name, by
 * which ReturnToPool finds the list again.
 */
#include "game/effects/ObjectPool.h"

#include "engine/content/Prefab.h"

#include <stdexcept>

namespace Game {

namespace {

constexpr int kFirstPoolSize = 10;

}  // namespace

void ObjectPool::CreatePool(const Prefab& original, int initialSize) {
    // An existing pool is left as it is and isNew is false, so nothing is added. Two templates of
    // the same name therefore share one pool.
    const auto [pool, isNew] = poolDictionary.try_emplace(original.Root().name);
    for (int i = 0; isNew && i < initialSize; ++i) pool->second.emplace_back(&CreateObj(original));
}

Node& ObjectPool::CreateObj(const Prefab& original) {
    std::unique_ptr<Node> instance = original.Copy();
    instance->SetActive(false);
    return Node::Spawn(std::move(instance));
}

Node& ObjectPool::GetFromPool(const Prefab& original, Node* parent) {
    const std::string& key = original.Root().name;
    CreatePool(original, kFirstPoolSize);
    std::vector<Ref<Node>>& pool = poolDictionary.at(key);

    Node* instance = nullptr;
    if (!pool.empty()) {
        instance = pool.back();
        pool.pop_back();
    }
    // Covers both an empty pool and an empty reference taken from it.
    if (!instance) instance = &CreateObj(original);
    // ReturnToPool looks the pool up by this name, so a borrower must not rename the node.
    instance->name = key;
    instance->SetActive(true);
    instance->SetParent(parent);
    return *instance;
}

void ObjectPool::ReturnToPool(Node& obj) {
    obj.SetActive(false);
    obj.SetParent(&GetNode());
    const auto pool = poolDictionary.find(obj.name);
    // By now the object is already inactive and attached to this node, even though it joins no
    // pool.
    if (pool == poolDictionary.end()) throw std::out_of_range("there is no pool named " + obj.name);
    pool->second.emplace_back(&obj);
}

}  // namespace Game
