// Lines shaded to look round: u is the distance along the line, v runs across it.
// _Twist is the number of slanted strands to a unit of length; 0 gives a smooth cord.
#include "shaders/lib/fog.glsl"

VARYING vec4 vColor;
VARYING vec3 vView;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = ModelToWorld() * vec4(aPosition, 1.0);
    vColor = _Color * aColor;
    vView = position - uCameraPosition;
    vUv = aUv;
    gl_Position = WorldToClip(position);
}

#else
uniform float _Twist;

void main() {
    float across = vUv.y * 2.0 - 1.0;
    float strand = fract(vUv.x * _Twist + vUv.y) * 2.0 - 1.0;
    float shade = 1.05 - 0.35 * across * across - 0.3 * strand * strand * Saturate(_Twist);
    fragColor = vec4(Fogged(vColor.rgb * shade, vView), vColor.a);
}
#endif
