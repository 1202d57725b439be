in vec4 tint;
out vec4 result;

#ifdef TEXTURED
uniform sampler2D picture;
in vec2 place;
flat in vec2 ramp;
#endif

void main() {
#ifdef TEXTURED
  // The ramp leaves a picture's alpha as it is, and turns a distance field into an edge.
  vec4 texel = textureLod(picture, place, 0.0);
  result = tint * vec4(texel.rgb, clamp(texel.a * ramp.x + ramp.y, 0.0, 1.0));
#else
  result = tint;
#endif
}
