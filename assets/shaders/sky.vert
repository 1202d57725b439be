// The ramps are read at the corners of a grid over the screen, which leaves next to no work for each pixel.
layout(location = 0) in vec2 corner;

uniform vec2 lens;  // half the picture, one unit ahead
uniform vec3 zenith;  // in view space
uniform float horizonAngle;  // from the zenith
uniform float rampAngle;
uniform float blend;
uniform sampler2D ramp;
uniform sampler2D ramp2;
out vec3 skyColor;

void main() {
  vec3 direction = normalize(vec3(corner * lens, -1.0));
  float height = (horizonAngle - acos(clamp(dot(direction, zenith), -1.0, 1.0))) / rampAngle;
  skyColor = mix(textureLod(ramp, vec2(height, 0.5), 0.0).rgb, textureLod(ramp2, vec2(height, 0.5), 0.0).rgb, blend);
  gl_Position = vec4(corner, 1.0, 1.0);
}
