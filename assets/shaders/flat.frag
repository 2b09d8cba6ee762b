uniform sampler2D image;

in vec4 color;
in vec2 texel;
flat in vec3 effects; // greyscale; the edge of a distance field and its softness

out vec4 pixel;

// Prefers the sharper of two mip levels; the smoothing of one sample hides the rest.
const float Sharpen = -0.35;

void main() {
    vec4 picture = texture(image, texel, Sharpen);
    float blur = effects.z + 0.6 * length(vec2(dFdx(picture.a), dFdy(picture.a))) + 1e-4;
    if (effects.y > 0.0) {
        picture = vec4(smoothstep(effects.y - blur, effects.y + blur, picture.a));
    }
    pixel = picture * color;
    pixel.rgb = Desaturate(pixel.rgb, effects.x);
}
