// Blurs along edges and never across them, which softens their steps and leaves them sharp. Three samples a pixel are
// all that software rendering can afford.
uniform sampler2D picture;
uniform vec2 reach;
in vec2 place;
out vec4 pixel;

void main() {
  vec3 here = textureLod(picture, place, 0.0).rgb;
  float brightness = dot(here, vec3(0.9, 0.8, 0.3));
  vec2 along = vec2(dFdy(brightness), -dFdx(brightness));
  along *= inversesqrt(dot(along, along) + 0.002) * reach;
  vec3 beside = textureLod(picture, place + along, 0.0).rgb + textureLod(picture, place - along, 0.0).rgb;
  pixel = vec4(0.3 * here + 0.35 * beside, 1.0);
}
