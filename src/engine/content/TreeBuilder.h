// Turns the YAML of a scene or a template into a dormant tree. docs/architecture.md gives the format.
#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Data.h"

namespace Engine {

class Content;
class Node;

// A piece of a node's description that several templates share through `with:`. It means nothing
// by itself, so it is checked where it is used.
class Fragment : public Asset {
public:
    explicit Fragment(Data data) : data(std::move(data)) {}

    const Data data;
};

std::unique_ptr<Node> BuildTree(const Data& data, const std::string& defaultName, Content& content);

}  // namespace Engine
