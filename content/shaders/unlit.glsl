// Surfaces that take no light, coloured by _Color and the vertex colours: glows, sprites, text.
//   PALETTE   also by _MainTex, read once a vertex.
//   TEXTURED  also by _MainTex, read once a pixel.
#include "shaders/lib/fog.glsl"

uniform sampler2D _MainTex;

VARYING vec4 vColor;
VARYING vec3 vView;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position = ModelToWorld() * vec4(aPosition, 1.0);
    vColor = _Color * aColor;
#ifdef PALETTE
    vColor *= textureLod(_MainTex, aUv, 0.0);
#endif
    vView = position - uCameraPosition;
    vUv = aUv;
    gl_Position = WorldToClip(position);
}

#else
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef BLENDED
    fragColor = vec4(color.rgb, color.a * (1.0 - FogAmount(vView)));
#else
    fragColor = vec4(Fogged(color.rgb, vView), 1.0);
#endif
}
#endif
