@name UI/Flash

vec4 Shade() {
  vec4 colour = texture(mainTexture, uv) * tint;
  return vec4(mix(colour.rgb, vec3(1.0), 0.35), colour.a);
}
