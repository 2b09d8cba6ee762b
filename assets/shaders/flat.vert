// Sprites, text, lines and particles: already placed and tinted.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 vertexEffects;

out vec4 color;
out vec2 texel;
flat out vec3 effects;

void main() {
    color = vertexColor;
    texel = uv;
    effects = vertexEffects;
    gl_Position = viewProjection * vec4(position, 1.0);
}
