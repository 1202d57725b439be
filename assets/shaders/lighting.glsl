// The light travels with the camera, so that a figure looks its best from every side. Directions are in view space.
const vec3 kToLight = vec3(-0.48, 0.64, 0.6);
const vec3 kToHighlight = vec3(-0.268, 0.358, 0.894);
const vec3 kShadeTint = vec3(0.8, 0.73, 0.9);
const vec3 kRimColor = vec3(1.0, 0.97, 0.88);

// A soft step between light and shade, over a gentle slope that keeps the forms readable within each tone.
vec3 TwoTone(vec3 color, vec3 facing) {
  float light = dot(facing, kToLight);
  vec3 shade = color * (0.78 + 0.22 * color) * kShadeTint;
  float lit = 0.66 * smoothstep(0.04, 0.32, light) + 0.34 * smoothstep(0.2, 0.85, light);
  return mix(shade, color, lit) * (0.97 + 0.08 * light);
}

vec3 Shine(vec3 facing, float rim, float gloss) {
  float outline = smoothstep(0.5, 0.15, abs(facing.z)) * clamp(0.45 + 0.5 * facing.x + 0.3 * facing.y, 0.0, 1.0);
  float highlight = smoothstep(0.95, 0.99, dot(facing, kToHighlight));
  return kRimColor * (0.75 * rim * outline + 0.6 * gloss * highlight);
}
