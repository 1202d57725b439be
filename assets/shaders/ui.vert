uniform vec2 screen;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 alphaRamp;
layout(location = 3) in vec4 color;

out vec4 tint;
#ifdef TEXTURED
out vec2 place;
flat out vec2 ramp;
#endif

void main() {
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
  tint = color;
#ifdef TEXTURED
  place = uv;
  ramp = alphaRamp;
#endif
}
