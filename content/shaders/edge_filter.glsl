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

// How much brighter the picture gets over two pixels. Pixels are shaded in squares of four that can see
// each other's values, so each reads just its own corner of the square.
vec2 Slope() {
    vec2 odd = fract(floor(gl_FragCoord.xy) * 0.5) * 2.0;
    // A square may begin on an odd row or on an even one.
    vec2 outwards = (odd - 0.5) * vec2(dFdx(odd.x), dFdy(odd.y));
    float corner = dot(texture(uPicture, vUv + outwards * uPixel).rgb, vec3(0.35, 0.5, 0.15));
    return vec2(dFdx(corner), dFdy(corner));
}

void main() {
    vec2 slope = Slope();
    vec2 along = vec2(-slope.y, slope.x);
    // The nearer an edge is to level or upright, the longer its steps and the farther the blur reaches.
    vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) + 0.03), -3.0, 3.0) * 0.35 * uPixel;
    fragColor = vec4((texture(uPicture, vUv + reach) + texture(uPicture, vUv - reach)).rgb * 0.5, 1.0);
}
#endif
