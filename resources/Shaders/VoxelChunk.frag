// The voxel chunk's fragment stage: the face in its state's look, with its number drawn inside it from the
// digit atlas using the face-local uv (0..1, u to the right and v upwards as the face is seen from outside).
// Built with NO_NUMBERS for materials whose numbers are greyed out wholly (a software rasteriser pays the
// digit lookup on every pixel otherwise).
precision highp float;
in vec2 vUv;
flat in vec4 vFace;
#ifdef PER_VERTEX_LIGHT
flat in float vLight;
#else
uniform float uFaceLight;  // axis faces of one facing share their light
#endif
uniform sampler2D uDigits;
uniform float uDigitCellAspect;
uniform float uNumberToGray;  // 0 shows the numbers, 1 greys them out
out vec4 fragColor;

// Coverage of the face's number at uv; the gradients come from the continuous face uv so the atlas is
// filtered smoothly across digit boundaries.
#ifndef NO_NUMBERS
float NumberCoverage(vec2 uv, vec2 du, vec2 dv, float number) {
    if (number < -0.5) return 0.0;
    // Float arithmetic throughout: integer division is slow on every pixel of a software rasteriser.
    float n = floor(number + 0.5);
    float count = n >= 100.0 ? 3.0 : (n >= 10.0 ? 2.0 : 1.0);
    float h = count < 1.5 ? 0.62 : (count < 2.5 ? 0.56 : 0.42);
    float w = h * uDigitCellAspect;
    vec2 local = (uv - vec2(0.5 - 0.5 * w * count, 0.5 - 0.5 * h)) / vec2(w, h);
    if (local.x < 0.0 || local.y < 0.0 || local.x >= count || local.y >= 1.0) return 0.0;
    float power = count - 1.0 - floor(local.x);
    float divisor = power > 1.5 ? 100.0 : (power > 0.5 ? 10.0 : 1.0);
    float digit = mod(floor(n / divisor), 10.0);
    vec2 atlasUv = vec2((digit + fract(local.x)) / 10.0, local.y);
    vec2 scale = vec2(1.0 / (10.0 * w), 1.0 / h);
    // One level, the one whose texels match the pixels along the steeper direction (as a gradient lookup
    // would choose): a single bilinear read costs a software rasteriser a fraction of a filtered one.
    vec2 texels = vec2(textureSize(uDigits, 0));
    float footprint = max(length(du * scale * texels), length(dv * scale * texels));
    return textureLod(uDigits, atlasUv, floor(log2(max(footprint, 1.0)) + 0.5)).r;
}
#endif

void main() {
#ifdef PER_VERTEX_LIGHT
    float light = vLight;
#else
    float light = uFaceLight;
#endif
    vec2 uv = vUv;
    vec2 du = dFdx(uv);
    vec2 dv = dFdy(uv);
    vec2 perPixel = max(abs(du) + abs(dv), vec2(1e-6));
    // Thin border lines between faces; they fade out when faces get too small to carry them.
    vec2 edgePixels = min(uv, 1.0 - uv) / perPixel;
    float edge = 1.0 - clamp(min(edgePixels.x, edgePixels.y) - 0.25, 0.0, 1.0);
    float faceSize = 1.0 / max(perPixel.x, perPixel.y);
    edge *= smoothstep(5.0, 14.0, faceSize);

    float state = floor(vFace.a / 1024.0);
    vec3 color;
    if (state < 0.5) {
        color = vFace.rgb * light * (1.0 - 0.10 * edge);
    } else {
        bool highlighted = state > 1.5;
        vec3 face;
        vec3 ink;
        if (highlighted) {
            // The selected colour's faces: a cool slate with light diagonal bands, numbers in white.
            float band = step(0.5, fract((uv.x + uv.y) * 3.0));
            face = mix(vec3(0.36, 0.42, 0.54), vec3(0.40, 0.47, 0.60), band * smoothstep(6.0, 18.0, faceSize));
            ink = vec3(0.98, 0.98, 1.0);
        } else {
            // Not coloured yet: pale grey with a hint of the colour it will take.
            face = mix(vec3(0.90, 0.905, 0.915), vFace.rgb, 0.16);
            ink = vec3(0.33, 0.34, 0.38);
        }
        float soft = mix(1.0, light, 0.6);
        face *= soft * (1.0 - (highlighted ? 0.30 : 0.16) * edge);
        float coverage = 0.0;
#ifndef NO_NUMBERS
        // Numbers on faces a few pixels wide are only noise.
        float number = vFace.a - state * 1024.0 - 1.0;
        coverage = NumberCoverage(uv, du, dv, number) * smoothstep(3.0, 6.0, faceSize);
#endif
        vec3 shownInk = mix(ink * mix(1.0, soft, 0.3), face, clamp(uNumberToGray, 0.0, 1.0));
        color = mix(face, shownInk, coverage);
    }
    fragColor = vec4(color, 1.0);
}
