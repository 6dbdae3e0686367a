// Soft toon light with shadow and fog. The vertex stage calls PlaceSurface, the fragment stage ShadeSurface.
#include "shaders/lib/fog.glsl"

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;

VARYING vec3 vNormal;
VARYING vec3 vView;
#ifdef SHADOWED
VARYING vec3 vShadow;
#endif

#ifdef VERTEX
uniform mat4 uWorldToShadow;
uniform float uShadowNormalOffset;

// Takes world space.
void PlaceSurface(vec3 position, vec3 normal) {
    vNormal = Normalized(normal);
    vView = position - uCameraPosition;
#ifdef SHADOWED
    vShadow = (uWorldToShadow * vec4(position + vNormal * uShadowNormalOffset, 1.0)).xyz;
#endif
    gl_Position = WorldToClip(position);
}

#else
#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;

float Sunlight() {
    vec3 fromMiddle = abs(vShadow - 0.5);
    float fade = Saturate((0.5 - max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z))) * 14.0);
    return 1.0 - (1.0 - texture(uShadowMap, vShadow)) * fade * uShadowStrength;
}
#else
float Sunlight() {
    return 1.0;
}
#endif

// `rim` and `gloss` are strengths from 0 to 1. A literal 0 compiles the term away.
vec3 ShadeSurface(vec3 albedo, float rim, float gloss) {
    vec3 normal = Normalized(vNormal);
    vec3 toEye = -Normalized(vView);

    float facing = dot(normal, uToSun);
    float sun = smoothstep(-0.1, 0.35, facing) * (0.72 + 0.28 * facing) * Sunlight();
    vec3 color = albedo * (mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) + uSunColor * sun);

    // Floors are always seen at a grazing angle, so level surfaces get no rim.
    float edge = 1.0 - Saturate(dot(normal, toEye));
    float level = normal.y * normal.y;
    color += (albedo * 0.6 + 0.4) * (edge * edge * edge * (1.0 - level * level) * rim);
    color += smoothstep(0.93, 1.0, dot(normal, Normalized(toEye + uToSun))) * sun * gloss;

    return Fogged(color, vView);
}
#endif
