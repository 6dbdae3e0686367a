// Smooths the stair-steps of a finished picture by blurring a little along each edge.
// Software drawing pays for every texture read, so there are as few as will do.
#include "shaders/lib/common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else
uniform sampler2D uPicture;
uniform vec2 uPixel;

float Brightness(vec2 offset) {
    return dot(texture(uPicture, vUv + offset * uPixel).rgb, vec3(0.35, 0.5, 0.15));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    // The nearer an edge is to level or upright, the longer its steps and the farther the blur reaches.
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * 0.35 * uPixel;
    fragColor = vec4((texture(uPicture, vUv + reach) + texture(uPicture, vUv - reach)).rgb * 0.5, 1.0);
}
#endif
