// Lays the UI over the 3D picture, which it scales up to the screen, in one pass or, when something is drawn between
// them, in two: the picture alone, and then the UI alone. Smoothing blurs along edges and never across
// them, which softens their steps and leaves them sharp.
uniform sampler2D world;
uniform sampler2D ui;
uniform vec2 reach;
uniform vec3 backdrop;
in vec2 place;
out vec4 pixel;

const float kFaintestEdge = 0.025;

vec3 World() {
#if defined(SMOOTH)
  // Samples are what software rendering pays for. It runs both sides of a branch, but it does leave a loop: so the
  // one sample stands in a loop, which away from edges ends after its first round.
  vec2 offset = vec2(0.0);
  vec3 color = vec3(0.0);
  for (int taken = 1;; ++taken) {
    color = mix(color, textureLod(world, place + offset, 0.0).rgb, 1.0 / float(taken));
    float brightness = dot(color, vec3(0.9, 0.8, 0.3));
    vec2 along = vec2(dFdy(brightness), -dFdx(brightness));
    float steepness = dot(along, along);
    offset = taken == 1 ? along * inversesqrt(steepness + 0.002) * reach : -offset;
    if (taken == (taken == 1 && steepness < kFaintestEdge * kFaintestEdge ? 1 : 3)) break;
  }
  return color;
#elif defined(WORLD)
  return textureLod(world, place, 0.0).rgb;
#else
  return backdrop;
#endif
}

void main() {
  // The UI's colours are already multiplied by its alpha. The layer has the screen's pixels, and a nearest sample at
  // each pixel's centre reads its own: software samples a texture faster than it fetches a texel.
#if defined(UI_ALONE)
  pixel = textureLod(ui, place, 0.0);
#elif defined(WORLD_ALONE)
  pixel = vec4(World(), 1.0);
#else
  vec4 front = textureLod(ui, place, 0.0);
  pixel = vec4(front.rgb + World() * (1.0 - front.a), 1.0);
#endif
}
