// A level sheet of water, milk or lava: swells of _Color and _SwellColor, crossed by veins of _CrestColor.
#include "shaders/lib/fog.glsl"

VARYING vec3 vView;

#ifdef VERTEX
void main() {
    vec3 position = ModelToWorld() * vec4(aPosition, 1.0);
    vView = position - uCameraPosition;
    gl_Position = WorldToClip(position);
}

#else
uniform vec4 _Color;
uniform vec4 _SwellColor;
uniform vec4 _CrestColor;
uniform float _WaveLength;
uniform float _Speed;

// The veins are gone by this distance, where they would only shimmer.
const float kCrestRange = 55.0;

// Much like sines with a period of 1, and far cheaper without a GPU.
vec2 Waves(vec2 x) {
    vec2 saw = fract(x) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

void main() {
    vec2 point = (uCameraPosition.xz + vView.xz) / _WaveLength;
    float time = uTime * _Speed;
    vec2 waves = Waves(point + 0.17 * Waves(point.yx * vec2(0.83, 0.61) + time) + vec2(0.3, -0.2) * point.yx);
    float swell = waves.x + waves.y;
    float nearness = Saturate(1.0 - dot(vView, vView) / (kCrestRange * kCrestRange));
    vec3 color = mix(_Color.rgb, _SwellColor.rgb, 0.5 + 0.25 * swell * nearness);
    color = mix(color, _CrestColor.rgb, smoothstep(0.26, 0.08, abs(swell - 0.9)) * nearness * nearness * _CrestColor.a);
    fragColor = vec4(Fogged(color, vView), 1.0);
}
#endif
