// Put before every shader. Colours leave a shader premultiplied by their opacity.
precision highp float;

layout(std140) uniform Scene {
    mat4 viewProjection;
    vec4 eye;       // a point (w = 1), or the direction to an orthographic camera (w = 0)
    vec4 ambient;
    vec4 sunColor;
    vec4 toSun;
    vec4 fogColor;  // w: 0 none, 1 linear, 2 exponential, 3 exponential squared
    vec4 fogShape;  // start, end, density
    vec4 depthPlane; // dot with a point gives its distance in front of the camera
};

vec3 Desaturate(vec3 color, float amount) {
    return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount);
}

// The shape of a picture that a flat thing is cut to (see engine::Cutout): the picture's alpha, sampled in nine
// slices whose lines lie at these pixels and texture coordinates. Flat programs are built with CUT_OUT defined
// for what lies below such a picture, and without it for everything else, which so pays nothing for it.
uniform sampler2D cutoutImage;
uniform vec4 cutoutPlacesX;
uniform vec4 cutoutPlacesY;
uniform vec4 cutoutUvsX;
uniform vec4 cutoutUvsY;

float Slice(float place, vec4 places, vec4 uvs) {
    vec3 starts = places.xyz;
    vec3 ends = places.yzw;
    vec3 shares = clamp((vec3(place) - starts) / max(ends - starts, vec3(1e-4)), 0.0, 1.0);
    int slice = place < places.y ? 0 : (place < places.z ? 1 : 2);
    return mix(uvs[slice], uvs[slice + 1], shares[slice]);
}

// How much of the pixel at this place of the screen lies inside the cut-out, from 0 to 1.
float CutoutCoverage(vec2 pixel) {
    if (any(lessThan(pixel, vec2(cutoutPlacesX.x, cutoutPlacesY.x))) ||
        any(greaterThan(pixel, vec2(cutoutPlacesX.w, cutoutPlacesY.w)))) {
        return 0.0;
    }
    vec2 uv = vec2(Slice(pixel.x, cutoutPlacesX, cutoutUvsX), Slice(pixel.y, cutoutPlacesY, cutoutUvsY));
    return texture(cutoutImage, uv).a;
}
