// Lit surfaces, coloured by _Color and the vertex colours.
//   PALETTE  also by _MainTex. Swatches are flat, so it is read once a vertex rather than once a pixel.
//   TEXTURED also by _MainTex, read for each pixel: for models that bring a picture of their own.
//   SHINY    adds the rim light (_Rim) and a highlight (_Gloss).
//   VIVID    keeps a share (_Vividness) of the plain colour, whatever the light.
#include "shaders/lib/surface.glsl"

VARYING vec3 vAlbedo;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
uniform sampler2D _MainTex;

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    mat4x3 model = ModelToWorld();
    vAlbedo = _Color.rgb * aColor.rgb;
#ifdef PALETTE
    vAlbedo *= textureLod(_MainTex, aUv, 0.0).rgb;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    PlaceSurface(model * vec4(aPosition, 1.0), NormalToWorld(model, aNormal));
}

#else
uniform float _Rim;
uniform float _Gloss;
uniform float _Vividness;

void main() {
    vec3 albedo = vAlbedo;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUv).rgb;
#endif
#ifdef SHINY
    vec3 color = ShadeSurface(albedo, _Rim, _Gloss);
#else
    vec3 color = ShadeSurface(albedo, 0.0, 0.0);
#endif
#ifdef VIVID
    color = mix(color, Fogged(albedo, vView), _Vividness);
#endif
    fragColor = vec4(color, 1.0);
}
#endif
