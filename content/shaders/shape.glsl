// Only the shape of a mesh, for passes that write depth or stencil and no colour.
#include "shaders/lib/common.glsl"

#ifdef VERTEX
void main() {
    gl_Position = WorldToClip(ModelToWorld() * vec4(aPosition, 1.0));
}

#else
void main() {
    fragColor = vec4(0.0);
}
#endif
