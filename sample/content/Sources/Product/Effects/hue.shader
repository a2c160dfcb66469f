@name UI/Hue
@default _Saturation 1
@default _Value 1

// In degrees.
uniform float _Hue;
uniform float _Saturation;
uniform float _Value;

vec4 Shade() {
  vec4 colour = texture(mainTexture, uv) * tint;
  // A turn about the axis of the greys.
  vec3 axis = vec3(0.57735);
  vec3 grey = axis * dot(axis, colour.rgb);
  vec3 turned = (colour.rgb - grey) * cos(radians(_Hue)) + cross(axis, colour.rgb) * sin(radians(_Hue));
  return vec4((grey + turned * _Saturation) * _Value, colour.a);
}
