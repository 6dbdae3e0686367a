// The fill of an outline: the mesh pushed out along its smoothed normals, which are in the fourth texture
// channel, or with FROM_TANGENTS in the tangents. _OutlineWidth is in thousandths of the screen's height.
#include "shaders/lib/fog.glsl"

VARYING float vFog;

#ifdef VERTEX
uniform float _OutlineWidth;
uniform float uViewHeight;  // Of the view, one unit in front of the camera.

void main() {
    mat4x3 model = ModelToWorld();
    vec3 position = model * vec4(aPosition, 1.0);
#ifdef FROM_TANGENTS
    vec3 outwards = Normalized(NormalToWorld(model, aTangent.xyz));
#else
    vec3 outwards = Normalized(NormalToWorld(model, aUv3));
#endif
    float width = _OutlineWidth * 0.001 * uViewHeight * WorldToClip(position).w;
    vFog = FogAmount(position - uCameraPosition);
    gl_Position = WorldToClip(position + outwards * width);
}

#else
uniform vec4 _OutlineColor;

void main() {
    fragColor = vec4(_OutlineColor.rgb, _OutlineColor.a * (1.0 - Saturate(vFog)));
}
#endif
