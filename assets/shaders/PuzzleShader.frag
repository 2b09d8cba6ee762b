// A picture of a puzzle, or one of its pieces. With SHINE_ON a slanted band of light sweeps across it, from the
// bottom left at _ShineLocation 0 until it has left the top right at 1. With _Stencil 1 it is cut to the
// picture that holds it, as the small tiles of a scrolling list are; with 0 it shows whole.
uniform sampler2D _MainTex;
uniform float _ShineLocation;
uniform float _Stencil;
uniform vec4 area; // the bounds of what is drawn with this material: left, bottom, right, top

in vec4 color;
in vec2 texel;
in vec2 place;
flat in vec3 effects;

out vec4 pixel;

const float Sharpen = -0.35;
// Across the picture's diagonal: half the band's width, and the light at its middle.
const float HalfBand = 0.12;
const float Brightness = 0.55;

void main() {
    pixel = texture(_MainTex, texel, Sharpen) * color;
#ifdef SHINE_ON
    vec2 local = (place - area.xy) / max(area.zw - area.xy, vec2(1e-4));
    float along = 0.5 * (local.x + local.y);
    float middle = mix(-HalfBand, 1.0 + HalfBand, _ShineLocation);
    float light = 1.0 - smoothstep(0.0, HalfBand, abs(along - middle));
    pixel.rgb += Brightness * light * light * pixel.a; // premultiplied: light only where the picture is
#endif
    pixel.rgb = Desaturate(pixel.rgb, effects.x);
#ifdef CUT_OUT
    if (_Stencil > 0.5) {
        pixel *= CutoutCoverage(gl_FragCoord.xy);
    }
#endif
}
