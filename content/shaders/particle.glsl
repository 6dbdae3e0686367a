// Particles whose shape is worked out rather than read from a texture: sharp at any size, and cheaper to draw.
//   DROP  a glossy ball.    PUFF  a cartoon cloud.    STAR  a four-pointed glint.    RING  a shock wave.
//   SPARK a solid core.     STREAK a tapering line.  With none of them, a soft round glow.
// A material that reads depth fades over _Softness units where it meets solid things.
#include "shaders/lib/fog.glsl"

VARYING vec4 vColor;
VARYING vec2 vPoint;  // From -1 to 1, y upwards.

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = ModelToWorld() * vec4(aPosition, 1.0);
    vColor = _Color * aColor;
    vColor.a *= 1.0 - FogAmount(position - uCameraPosition);
    vPoint = vec2(aUv.x, 1.0 - aUv.y) * 2.0 - 1.0;
    gl_Position = WorldToClip(position);
}

#else
#ifdef DEPTH_TEXTURE
uniform sampler2D _CameraDepthTexture;
uniform vec2 uClipPlanes;
uniform float _Softness;

float Distance(float depth) {
    return uClipPlanes.x * uClipPlanes.y / mix(uClipPlanes.y, uClipPlanes.x, depth);
}

float Softening() {
    float behind = texelFetch(_CameraDepthTexture, ivec2(gl_FragCoord.xy), 0).r;
    return Saturate((Distance(behind) - Distance(gl_FragCoord.z)) / _Softness);
}
#else
float Softening() {
    return 1.0;
}
#endif

// 1 where `inside` is positive, with an edge one pixel wide.
float Coverage(float inside) {
    return Saturate(inside / max(fwidth(inside), 1e-5));
}

vec4 Shape(vec3 color, vec2 point) {
    float radius = length(point);
#if defined(DROP)
    float shade = 1.15 - 0.3 * distance(point, vec2(-0.3, 0.35));
    float glint = Coverage(0.22 - distance(point, vec2(-0.35, 0.4)));
    return vec4(mix(color * shade, vec3(1.0), glint * 0.75), Coverage(1.0 - radius));
#elif defined(PUFF)
    float lobes = min(min(distance(point, vec2(-0.42, -0.15)) - 0.55, distance(point, vec2(0.45, -0.1)) - 0.52),
                      min(distance(point, vec2(-0.02, 0.35)) - 0.6, distance(point, vec2(0.05, -0.45)) - 0.48));
    return vec4(color * (1.0 + 0.1 * point.y - 0.08 * radius), Coverage(-lobes));
#elif defined(STAR)
    float inside = 1.0 - sqrt(abs(point.x) + 0.002) - sqrt(abs(point.y) + 0.002);
    return vec4(mix(color, vec3(1.0), Saturate(inside * 2.5)), Saturate(inside * 12.0));
#elif defined(RING)
    return vec4(color, smoothstep(0.86, 0.95, radius) * Coverage(1.0 - radius));
#elif defined(SPARK)
    return vec4(mix(vec3(1.0), color, Saturate(radius * 1.8)), Saturate((1.0 - radius) * 4.0));
#elif defined(STREAK)
    float inside = 1.0 - point.x * point.x - abs(point.y);
    return vec4(mix(color, vec3(1.0), Saturate(inside * 4.0 - 1.0)), Saturate(inside * 4.0));
#else
    float glow = Saturate(1.0 - radius);
    return vec4(color, glow * glow * (3.0 - 2.0 * glow));
#endif
}

void main() {
    vec4 shape = Shape(vColor.rgb, vPoint);
    fragColor = vec4(shape.rgb, shape.a * vColor.a * Softening());
}
#endif
