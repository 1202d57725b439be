// Switches: DEFORMED (shapes and bones), TEXTURED, and SCULPTED (lit for each pixel; otherwise for each vertex).
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 projection;
uniform vec4 tint;
out vec4 baseColor;

#ifdef TEXTURED
out vec2 texturePoint;
#endif

#ifdef SCULPTED
out vec3 viewNormal;
#else
uniform float litShare;
uniform vec3 hazeColor;
uniform vec3 haze;  // where it starts, its density, its greatest share
#endif

#ifdef DEFORMED
layout(location = 4) in vec4 boneIndices;
layout(location = 5) in vec4 boneWeights;
layout(location = 6) in vec3 positionOffset0;
layout(location = 7) in vec3 normalOffset0;
layout(location = 8) in vec3 positionOffset1;
layout(location = 9) in vec3 normalOffset1;
layout(location = 10) in vec3 positionOffset2;
layout(location = 11) in vec3 normalOffset2;
uniform vec3 shapeWeights;
uniform vec4 boneRows[3 * MAX_BONES];  // into view space

vec4 BlendedRow(ivec4 rows) {
  return boneRows[rows.x] * boneWeights.x + boneRows[rows.y] * boneWeights.y + boneRows[rows.z] * boneWeights.z +
         boneRows[rows.w] * boneWeights.w;
}
#else
uniform mat4 modelView;
uniform mat4 normalMatrix;
#endif

void main() {
#ifdef DEFORMED
  vec3 shapedPoint = position + mat3(positionOffset0, positionOffset1, positionOffset2) * shapeWeights;
  vec3 shapedNormal = normal + mat3(normalOffset0, normalOffset1, normalOffset2) * shapeWeights;
  ivec4 rows = ivec4(boneIndices) * 3;
  mat3x4 skin = mat3x4(BlendedRow(rows), BlendedRow(rows + 1), BlendedRow(rows + 2));
  vec3 point = vec4(shapedPoint, 1.0) * skin;
  vec3 facing = normalize(vec4(shapedNormal, 0.0) * skin);
#else
  vec3 point = (modelView * vec4(position, 1.0)).xyz;
  vec3 facing = normalize(mat3(normalMatrix) * normal);
#endif
  gl_Position = projection * vec4(point, 1.0);
  baseColor = color * tint;

#ifdef TEXTURED
  texturePoint = uv;
#endif

#ifdef SCULPTED
  viewNormal = facing;
#else
  vec3 shaded = mix(baseColor.rgb, TwoTone(baseColor.rgb, facing), litShare);
  float thickness = max(-point.z - haze.x, 0.0) * haze.y;
  baseColor.rgb = mix(shaded, hazeColor, haze.z * thickness / (1.0 + thickness));
#endif
}
