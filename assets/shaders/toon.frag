in vec4 baseColor;
out vec4 pixel;

#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

#ifdef SCULPTED
in vec3 viewNormal;
uniform float rim;
uniform float gloss;
#endif

void main() {
  pixel = baseColor;
#ifdef TEXTURED
  pixel *= texture(picture, texturePoint);
#endif

#ifdef SCULPTED
  vec3 facing = normalize(gl_FrontFacing ? viewNormal : -viewNormal);
  pixel.rgb = TwoTone(pixel.rgb, facing) + Shine(facing, rim, gloss);
#endif
}
