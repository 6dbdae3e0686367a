// Keeps instances of the frequent effects for reuse, by the name of their template.
#pragma once

#include "game/Prelude.h"

#include <map>

namespace Game {

class ObjectPool : public Component {
public:
    // Does nothing when there is a pool of that name.
    void CreatePool(const Prefab& original, int initialSize);
    // An active instance, named like the template: the one most recently returned, or a new one.
    Node& GetFromPool(const Prefab& original, Node* parent);
    // Throws for an object that bears no pool's name.
    void ReturnToPool(Node& obj);

    static inline Ref<ObjectPool> Instance;

private:
    void OnCreate() override { Instance = this; }

    // A new inactive instance.
    static Node& CreateObj(const Prefab& original);

    std::map<std::string, std::vector<Ref<Node>>> poolDictionary;
};

}  // namespace Game
