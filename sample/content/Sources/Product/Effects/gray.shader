@name UI/Gray

vec4 Shade() {
  vec4 colour = texture(mainTexture, uv) * tint;
  return vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
}
