/*
 * Hands the registry the interface's component types and one importer for both kinds of image
 * file.
 */
#include "engine/ui/Register.h"

#include "engine/content/Registry.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace Engine {

void RegisterInterface(Registry& registry) {
    registry.Add<Canvas, CanvasScaler, RectTransform, LayoutGroup, AlphaGroup, ClipMask>();
    registry.Add<Image, Text, Polyline, Button, Slider, TextField>();
    // Both endings share one importer, because Sprite itself finds out whether its picture is a
    // vector one. Its declaration arrives through one of the component headers.
    registry.AddImporter(".svg", Sprite::Import);
    registry.AddImporter(".png", Sprite::Import);
}

}  // namespace Engine
