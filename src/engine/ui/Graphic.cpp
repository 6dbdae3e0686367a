/*
 * Registers the fields that graphics share; `Image` takes them into its own schema through
 * `Base<Graphic>`.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Schema.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("touchMargin", &Graphic::touchMargin)
        .Field("backdrop", &Graphic::backdrop);
}

}  // namespace Engine
