@name UI/Unlit/Flowlight

uniform vec4 _Color;
uniform vec4 _FlowlightColor;
// Where the sprite lies in its texture.
uniform float _WidthRate, _HeightRate, _XOffset, _YOffset;
// In hundredths of a sweep a second.
uniform float _MoveSpeed;
// The gap between the wide band and the narrow one, and their widths in thousands of sprites.
uniform float _Lengthlitandlar, _LargeWidth, _LittleWidth;

float Band(float offset, float width) { return 1.0 - smoothstep(0.0, width * 500.0, abs(offset)); }

vec4 Shade() {
  vec4 colour = texture(mainTexture, uv) * tint * _Color;
  vec2 place = (uv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
  float offset = place.x - 0.4 * place.y - mix(-0.7, 1.5, fract(time * _MoveSpeed / 100.0));
  float light = Band(offset, _LargeWidth) + Band(offset + 2.0 * _Lengthlitandlar, _LittleWidth);
  return vec4(colour.rgb + _FlowlightColor.rgb * light, colour.a);
}
