// A picture of a puzzle, or one of its pieces: as flat.vert, and where each corner lies.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexEffects;

out vec4 color;
out vec2 texel;
out vec2 place;
flat out vec3 effects;

void main() {
    color = vertexColor;
    texel = uv;
    place = position.xy;
    effects = vertexEffects;
    gl_Position = viewProjection * vec4(position, 1.0);
}
