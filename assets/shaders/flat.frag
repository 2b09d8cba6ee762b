uniform sampler2D image;

in vec4 color;
in vec2 texel;
flat in vec3 effects; // greyscale; the edge of a distance field and its softness

out vec4 pixel;

// Prefers the sharper of two mip levels; the smoothing of one sample hides the rest.
const float Sharpen = -0.35;
// How fast a distance field falls (see DrawStyle::FieldReachTexels), and half the width of its smooth edge.
const float FieldPerTexel = 0.5 / 9.0;
const float EdgePixels = 0.6;

void main() {
    vec4 picture = texture(image, texel, Sharpen);
    // The slope is taken from the magnification: that of the field itself vanishes inside thin strokes.
    vec2 size = vec2(textureSize(image, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texel) * size) + length(dFdy(texel) * size));
    float blur = min(effects.z + EdgePixels * FieldPerTexel * texelsPerPixel, effects.y);
    if (effects.y > 0.0) {
        picture = vec4(smoothstep(effects.y - blur, effects.y + blur, picture.a));
    }
    pixel = picture * color;
    pixel.rgb = Desaturate(pixel.rgb, effects.x);
#ifdef CUT_OUT
    pixel *= CutoutCoverage(gl_FragCoord.xy);
#endif
}
