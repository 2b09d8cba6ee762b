// A picture of a puzzle, or one of its pieces. With SHINE_ON a slanted band of light sweeps across it, from the
// bottom left at _ShineLocation 0 until it has left the top right at 1. Like every picture on a canvas it is
// cut to the mask that holds it, the board's rounded corners, unless it is drawn unmaskable, as a piece that
// flies in is. The pieces write _Stencil, 1 on the small tiles and 0 in the popups, and the cut is the same
// at both sizes, so it is read nowhere.
uniform sampler2D _MainTex;
uniform float _ShineLocation;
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
    pixel *= CutoutCoverage(gl_FragCoord.xy);
#endif
}
