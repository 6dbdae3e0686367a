// The blade's ribbon: u is the age, v runs from the hilt to the tip. Tinted, with a white-hot outer edge.
#include "shaders/lib/common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = WorldToClip(ModelToWorld() * vec4(aPosition, 1.0));
}

#else
uniform vec4 _TintColor;

void main() {
    // The ribbon narrows towards the tip as it ages, which gives a swing its crescent.
    float body = smoothstep(vUv.x * 0.8, 1.0, vUv.y) * Saturate((1.0 - vUv.y) * 30.0);
    float heat = smoothstep(0.75, 0.95, vUv.y) * (1.0 - vUv.x);
    fragColor = vec4(mix(_TintColor.rgb, vec3(1.0), heat), _TintColor.a * body) * vColor;
}
#endif
