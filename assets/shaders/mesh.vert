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

out vec4 color;
out vec3 surfaceNormal;
out vec3 toEye;
out vec2 texel;
out float greyscale;
out float fog;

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
