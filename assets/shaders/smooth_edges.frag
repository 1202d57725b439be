// Blurs along edges and never across them, which softens their steps and leaves them sharp.
uniform sampler2D picture;
uniform vec2 reach;
in vec2 place;
out vec4 pixel;

const float kFaintestEdge = 0.025;

// Samples are what software rendering pays for. It runs both sides of a branch, but it does leave a loop: so the one
// sample stands in a loop, which away from edges ends after its first round.
void main() {
  vec2 offset = vec2(0.0);
  vec3 color = vec3(0.0);
  for (int taken = 1;; ++taken) {
    color = mix(color, textureLod(picture, place + offset, 0.0).rgb, 1.0 / float(taken));
    float brightness = dot(color, vec3(0.9, 0.8, 0.3));
    vec2 along = vec2(dFdy(brightness), -dFdx(brightness));
    float steepness = dot(along, along);
    offset = taken == 1 ? along * inversesqrt(steepness + 0.002) * reach : -offset;
    if (taken == (taken == 1 && steepness < kFaintestEdge * kFaintestEdge ? 1 : 3)) break;
  }
  pixel = vec4(color, 1.0);
}
