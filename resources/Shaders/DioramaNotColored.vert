// The vertex stage of the diorama's not-coloured look: the object's own colours travel on, so that the
// fragment stage can blend from the plain look back to them.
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
