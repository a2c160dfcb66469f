@name UI/Flash

uniform float _Bright;

vec4 Shade() {
  vec4 colour = texture(mainTexture, uv) * tint;
  return vec4(colour.rgb + _Bright, colour.a);
}
