// Ways of stacking a panel's active children from top to bottom. Panel and children are taken to have
// their pivots at their vertical centres.
#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/RectTransform.h"

namespace Zamtor::Runtime {

class TAlign : public Engine::Asset {
public:
    virtual void Align(Engine::RectTransform& panel) const = 0;
    // The bottom padding follows from the rest, and is only logged.
    void AlignByDetail(Engine::RectTransform& panel, float spacing, float paddingTop,
                       float paddingBottom) const;

    static void Describe(Engine::Schema<TAlign>& schema);

    bool logging = false;

protected:
    static std::vector<Engine::RectTransform*> GetChildrenRectTransforms(const Engine::RectTransform& panel);
    static float ChildCount(const Engine::RectTransform& panel);
    // The panel's height less that of its children.
    static float FreeHeight(const Engine::RectTransform& panel);
};

// The same gap above, between and below the children.
class AlignAround : public TAlign {
public:
    void Align(Engine::RectTransform& panel) const override;
};

// Half a gap above and below each child.
class AlignEvenly : public TAlign {
public:
    void Align(Engine::RectTransform& panel) const override;
};

// A block with a fixed spacing, in the middle.
class AlignCenter : public TAlign {
public:
    void Align(Engine::RectTransform& panel) const override;
    static void Describe(Engine::Schema<AlignCenter>& schema);

    float spacing = 0;
};

// Fixed paddings, and the rest shared between the children.
class AlignSpaceBetween : public TAlign {
public:
    void Align(Engine::RectTransform& panel) const override;
    static void Describe(Engine::Schema<AlignSpaceBetween>& schema);

    float paddingTop = 0;
    float paddingBottom = 0;
};

}  // namespace Zamtor::Runtime
