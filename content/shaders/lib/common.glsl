// What every shader starts from. A shader is one file, compiled twice: with VERTEX defined and with FRAGMENT.
// Uniforms named u... are set by the engine; those named _... come from the material, else the global values.

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uTime;

#ifdef VERTEX
#define VARYING out

// Outlines draw a mesh again and need exactly the same depths.
invariant gl_Position;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;
layout(location = 5) in vec3 aUv3;

#ifdef SKINNED
layout(location = 6) in ivec4 aBones;
layout(location = 7) in vec4 aWeights;

// The first three rows of each bone's matrix, for kMaxBones bones.
uniform mat3x4 uBones[48];

mat4x3 ModelToWorld() {
    return transpose(uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y +
                     uBones[aBones.z] * aWeights.z + uBones[aBones.w] * aWeights.w);
}

vec3 NormalToWorld(mat4x3 model, vec3 normal) {
    return mat3(model) * normal;
}
#else
uniform mat4 uModel;
uniform mat3 uModelNormals;

mat4x3 ModelToWorld() {
    return mat4x3(uModel);
}

vec3 NormalToWorld(mat4x3 model, vec3 normal) {
    return uModelNormals * normal;
}
#endif

vec4 WorldToClip(vec3 position) {
    return uViewProjection * vec4(position, 1.0);
}

#else
#define VARYING in
out vec4 fragColor;
#endif

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// The unit vector, or zero for zero.
vec3 Normalized(vec3 v) {
    return v * inversesqrt(max(dot(v, v), 1e-20));
}
