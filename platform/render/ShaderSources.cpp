/*
 * Holds the GLSL text of two programs: the lit standard shader for meshes and the textured one for
 * the 2-D pass. Varyings pair up by name between a vertex source and its fragment source, so they
 * must be changed together.
 */
#include "platform/render/ShaderSources.h"

namespace Render {

const char* const ShaderSources::StandardVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalToWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vNormal = uNormalToWorld * aNormal;
    vColor = aColor;
}
)";

// Interpolation can shorten a normal, so it is divided by its length per pixel; one of nearly zero
// length counts as facing the light. With ambient 0.3, diffuse 0.7 and a dot product of 0.5 the
// colour is scaled by 0.65. The alpha written is 1 whatever the colours hold.
const char* const ShaderSources::StandardFragment = R"(
precision highp float;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform float uDiffuse;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    float lambert = len > 1e-4 ? max(dot(vNormal / len, uLightDirection), 0.0) : 1.0;
    vec4 albedo = vColor * uColor;
    fragColor = vec4(albedo.rgb * (uAmbient + uDiffuse * lambert), 1.0);
}
)";

// Maps pixels with the origin at the bottom-left to clip space: on a screen 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5.
const char* const ShaderSources::UiVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* const ShaderSources::UiFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace Render
