// Shades a surface like a toy under soft studio light.
uniform sampler2D image;
uniform vec4 shadeColor;
uniform vec4 finish; // gloss, highlight sharpness, metal, rim light
uniform vec2 glaze;  // opacity at the outline, how much dark colours lose their gloss

in vec4 color;
in vec3 surfaceNormal;
in vec3 toEye;
in vec2 texel;
in float greyscale;
in float fog;
#if defined(SPHERE)
in vec3 cardPoint;
flat in vec4 sphere; // centre, radius
flat in vec3 objectRight;
flat in vec3 objectUp;
#endif

out vec4 pixel;

/// What polished metal mirrors: a bright sky, a dark horizon and a warm floor.
float Studio(vec3 normal) {
    float height = dot(normal.xy, vec2(-0.6, 0.8));
    return 1.08 - 0.38 * (1.0 - smoothstep(-0.35, 0.1, height)) + 0.25 * (1.0 - smoothstep(-0.9, -0.4, height));
}

// A surface without gloss or rim light is built without SHINY, and one that is not metal without METAL: what
// they would add is nothing, and left out it costs nothing on each of the many pixels such surfaces cover.
vec4 Light(vec4 base, vec3 normal, vec3 toEye) {
    float edge = 1.0 - abs(dot(normal, toEye));
    edge *= edge;

    // Light wraps round the body, and the far side deepens in hue instead of turning grey.
    float sun = smoothstep(-0.6, 0.9, dot(normal, toSun.xyz));
    float brightest = max(max(base.r, base.g), max(base.b, 1e-3));
    vec3 shade = shadeColor.rgb * (0.5 + 0.5 * base.rgb / brightest);
    vec3 lit = base.rgb * (ambient.rgb * mix(shade, vec3(1.0), sun) + sunColor.rgb * sun);
#if defined(METAL)
    lit = mix(lit, base.rgb * mix(shade, vec3(1.0), sun) * Studio(normal), finish.z);
#endif

    float opacity = mix(base.a, max(base.a, glaze.x), edge);
#if defined(SHINY)
    float polish = 1.0 - glaze.y * (1.0 - smoothstep(0.45, 0.7, brightest));
    float facing = max(dot(normal, normalize(toSun.xyz + toEye)), 0.0);
    float highlight = smoothstep(0.1, 0.7, facing / (finish.y - (finish.y - 1.0) * facing));
    float shine = polish * (finish.x * highlight * sunColor.w + finish.w * edge);
    return mix(vec4(lit * opacity, opacity), vec4(1.0), min(shine, 1.0));
#else
    return vec4(lit * opacity, opacity);
#endif
}

void main() {
#if defined(SHADOW)
    // Fades from the middle of the body to its outline.
    float body = 1.0 - smoothstep(0.0, 0.9, length(normalize(surfaceNormal).xy));
    pixel = vec4(shadeColor.rgb, 1.0) * shadeColor.a * body;
#else
    vec3 normal = normalize(surfaceNormal);
    vec3 eyeward = toEye;
    vec2 uv = texel;
    float coverage = 1.0;
#if defined(SPHERE)
    // The ray through this pixel, its nearest approach to the centre, and how much of the pixel lies
    // within the outline.
    vec3 ray = eye.w > 0.5 ? normalize(cardPoint - eye.xyz) : -eye.xyz;
    vec3 nearest = cardPoint + ray * dot(sphere.xyz - cardPoint, ray);
    float miss = distance(nearest, sphere.xyz);
    coverage = clamp((sphere.w - miss) / max(fwidth(miss), 1e-6) + 0.5, 0.0, 1.0);
    if (coverage <= 0.0) discard;
    vec3 hit = nearest - ray * sqrt(max(sphere.w * sphere.w - miss * miss, 0.0));
    normal = normalize(hit - sphere.xyz);
    eyeward = -ray;
    // The round mesh's picture is projected straight through it.
    uv = 0.5 + 0.5 * vec2(dot(normal, objectRight), -dot(normal, objectUp));
#endif
    vec4 base = color;
#if defined(TEXTURED)
    vec4 picture = texture(image, uv);
    base *= vec4(picture.rgb / max(picture.a, 1e-3), picture.a);
#endif
#if defined(BACKDROP)
    pixel = vec4(base.rgb, 1.0);
#else
    base.rgb = Desaturate(base.rgb, greyscale);
#if defined(LIT)
    pixel = Light(base, normal, eyeward);
#else
    pixel = vec4(base.rgb * base.a, base.a);
#endif
    pixel.rgb = mix(pixel.rgb, fogColor.rgb * pixel.a, fog);
    pixel *= coverage;
#endif
#endif
}
