// The diorama's not-coloured look: a pale clay tinted by the material colour, keeping a trace of the
// object's own light and dark so its shapes still read, blended towards the object's own colours by
// uBlendRate (0 plain, 1 fully coloured), lit as the standard look is.
precision highp float;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform float uDiffuse;
uniform float uBlendRate;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float len = length(vNormal);
    float lambert = len > 1e-4 ? max(dot(vNormal / len, uLightDirection), 0.0) : 1.0;
    float luma = dot(vColor.rgb, vec3(0.299, 0.587, 0.114));
    vec3 clay = mix(vec3(0.90, 0.88, 0.85), vec3(0.55 + 0.45 * luma), 0.45) * uColor.rgb;
    vec3 albedo = mix(clay, vColor.rgb, clamp(uBlendRate, 0.0, 1.0));
    fragColor = vec4(albedo * (uAmbient + uDiffuse * lambert), 1.0);
}
