// The land and all that stands on it, in its vertex colours. Their alpha says how much light affects them.
//   SPROUT  things grow from their roots (aUv3) as they come within _Range, so that they do not pop into view.
#include "shaders/lib/surface.glsl"

VARYING vec4 vAlbedo;

#ifdef VERTEX
uniform float _Range;

// They have their full size from this share of the range.
const float kFullyGrown = 0.8;

void main() {
    mat4x3 model = ModelToWorld();
    vec3 position = model * vec4(aPosition, 1.0);
#ifdef SPROUT
    vec3 root = model * vec4(aUv3, 1.0);
    position = mix(position, root, smoothstep(_Range * kFullyGrown, _Range, distance(root, uCameraPosition)));
#endif
    vAlbedo = aColor;
    PlaceSurface(position, NormalToWorld(model, aNormal));
}

#else
void main() {
    fragColor = vec4(mix(Fogged(vAlbedo.rgb, vView), ShadeSurface(vAlbedo.rgb, 0.0, 0.0), vAlbedo.a), 1.0);
}
#endif
