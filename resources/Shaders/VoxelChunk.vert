// The voxel chunk's vertex stage. Each face's state comes in the alpha of its vertex colour, as the voxel
// core writes it: FACE_ALPHA_COLORED, FACE_ALPHA_NOT_COLORED or FACE_ALPHA_HIGHLIGHTED (all channels 0),
// defined in front of this source from that one definition, in this order from highest to lowest.
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aNumber;
uniform mat4 uModelViewProjection;
// Few outputs, as each costs every triangle: a face's colour, state and number are the same on its four
// vertices, so they travel flat and packed.
out vec2 vUv;
flat out vec4 vFace;  // palette rgb; state * 1024 + number + 1 (state 0 coloured, 1 not coloured, 2 highlighted)
#ifdef PER_VERTEX_LIGHT
layout(location = 1) in vec3 aNormal;
uniform mat3 uNormalToWorld;
uniform vec3 uLightDirection;  // towards the light, world space
uniform float uAmbient;
uniform float uDiffuse;
flat out float vLight;
#endif
// A face takes the state whose alpha is nearest its own.
const float ColoredAbove = 0.5 * (FACE_ALPHA_COLORED + FACE_ALPHA_NOT_COLORED);
const float HighlightedBelow = 0.5 * (FACE_ALPHA_HIGHLIGHTED + FACE_ALPHA_NOT_COLORED);
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    float state = aColor.a > ColoredAbove ? 0.0 : (aColor.a < HighlightedBelow ? 2.0 : 1.0);
    float number = clamp(floor(aNumber + 0.5), -1.0, 999.0);
    vFace = vec4(aColor.rgb, state * 1024.0 + number + 1.0);
#ifdef PER_VERTEX_LIGHT
    vec3 n = uNormalToWorld * aNormal;
    float len = length(n);
    vLight = uAmbient + uDiffuse * (len > 1e-4 ? max(dot(n / len, uLightDirection), 0.0) : 1.0);
#endif
}
