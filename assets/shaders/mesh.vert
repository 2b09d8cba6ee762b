// Places one instance of a mesh.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 roundedNormal;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 vertexColor;
layout(location = 5) in mat4x3 world;
layout(location = 9) in vec4 instanceColor;
layout(location = 10) in float instanceGreyscale;

uniform float roundness;
uniform vec4 shadeColor;
uniform vec4 shadow; // offset, blur
uniform vec2 pixelToClip;

out vec4 color;
out vec3 surfaceNormal;
out vec3 toEye;
out vec2 texel;
out float greyscale;
out float fog;
#if defined(SPHERE)
out vec3 cardPoint;
flat out vec4 sphere; // centre, radius
flat out vec3 objectRight;
flat out vec3 objectUp;

// That of the round mesh, and how far beyond its outline the card reaches for the smooth edge.
const float SphereRadius = 0.5;
const float EdgePixels = 1.0;
#endif

float Fog(float depth) {
    float thickness = fogShape.z * max(depth, 0.0);
    if (fogColor.w > 2.5) return 1.0 - exp(-thickness * thickness);
    if (fogColor.w > 1.5) return 1.0 - exp(-thickness);
    return fogColor.w * clamp((depth - fogShape.x) / max(fogShape.y - fogShape.x, 1e-4), 0.0, 1.0);
}

void main() {
    // The cofactor matrix keeps normals upright under uneven scale.
    mat3 turn = mat3(cross(world[1], world[2]), cross(world[2], world[0]), cross(world[0], world[1]));
    vec3 point = world * vec4(position, 1.0);
    surfaceNormal = normalize(turn * mix(normal, roundedNormal, roundness));
    color = vertexColor * instanceColor;
    texel = uv;
    greyscale = instanceGreyscale;

#if defined(SPHERE)
    // A card at the front of the sphere that faces the eye and holds its outline: the cone of lines from
    // the eye that touch the sphere, where it crosses the card.
    sphere = vec4(world[3], length(world[0]) * SphereRadius);
    objectRight = normalize(world[0]);
    objectUp = normalize(world[1]);
    vec3 toCenter = eye.w > 0.5 ? sphere.xyz - eye.xyz : -eye.xyz;
    float reach = max(length(toCenter), sphere.w * 1.001);
    vec3 ahead = toCenter / length(toCenter);
    vec3 screenUp = vec3(viewProjection[0][1], viewProjection[1][1], viewProjection[2][1]);
    vec3 right = normalize(cross(screenUp, ahead));
    vec3 up = cross(ahead, right);
    float outline = eye.w > 0.5 ? sphere.w * (reach - sphere.w) / sqrt(reach * reach - sphere.w * sphere.w)
                                : sphere.w;
    vec3 front = sphere.xyz - ahead * sphere.w;
    float pixel = pixelToClip.y * (viewProjection * vec4(front, 1.0)).w / length(screenUp);
    point = front + (right * position.x + up * position.y) * 2.0 * (outline + EdgePixels * pixel);
    cardPoint = point;
#endif

#if defined(SHADOW)
    // The body, swollen by the blur and pressed flat on a plane behind the scene.
    surfaceNormal = normalize(turn * roundedNormal);
    point = vec3(point.xy + surfaceNormal.xy * shadow.w, 0.0) + shadow.xyz;
#endif

    toEye = normalize(eye.xyz - point * eye.w);
    fog = Fog(dot(depthPlane, vec4(point, 1.0)));
    gl_Position = viewProjection * vec4(point, 1.0);

#if defined(BACKDROP)
    color = mix(shadeColor, color, position.y + 0.5);
    fog = 0.0;
    gl_Position = vec4(position.xy * 2.0, 0.99999, 1.0);
#endif
}
