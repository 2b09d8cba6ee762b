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
