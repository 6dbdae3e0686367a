// The sky, on a triangle that covers the screen at the far plane.
#include "shaders/lib/fog.glsl"

VARYING vec3 vView;

#ifdef VERTEX
uniform mat3 uScreenToView;

void main() {
    vView = uScreenToView * vec3(aPosition.xy, 1.0);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}

#else
uniform vec3 uToSun;
uniform vec3 uSunColor;

void main() {
    vec3 view = normalize(vView);
    float glow = smoothstep(0.9, 1.0, dot(view, uToSun));
    fragColor = vec4(SkyColor(view.y) + uSunColor * glow * glow * glow, 1.0);
}
#endif
