// The sky gradient, and the fog that melts things into it. `view` runs from the camera to the point.
#include "shaders/lib/common.glsl"

uniform vec3 uHorizonColor;
uniform vec3 uZenithColor;

uniform vec4 _FogColor;
uniform float _HeightOffset;
uniform float _HeightRange;
uniform float _NearDistanceSqr;
uniform float _FarDistanceSqr;

// `elevation` is the y of a unit direction.
vec3 SkyColor(float elevation) {
    float low = 1.0 - Saturate(elevation * 1.5);
    return mix(uZenithColor, uHorizonColor, low * low);
}

// Full at the far distance and at the bottom of the height band; none when the material has no fog.
float FogAmount(vec3 view) {
#ifdef FOG
    float nearness = Saturate((_FarDistanceSqr - dot(view, view)) / max(_FarDistanceSqr - _NearDistanceSqr, 1e-4));
    float height = Saturate((uCameraPosition.y + view.y - _HeightOffset) / max(_HeightRange, 1e-4));
    return (1.0 - nearness * nearness * height * (2.0 - height)) * _FogColor.a;
#else
    return 0.0;
#endif
}

vec3 Fogged(vec3 color, vec3 view) {
    return mix(color, SkyColor(Normalized(view).y), FogAmount(view));
}
