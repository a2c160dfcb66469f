@name UI/RapidBlurEffect
@blend replace

uniform float _DownSampleValue;

vec4 Around(vec2 offset) { return texture(mainTexture, uv + offset * texelSize) + texture(mainTexture, uv - offset * texelSize); }

vec4 Blur(vec2 direction) {
  vec2 stride = direction * _DownSampleValue;
  return 0.324 * texture(mainTexture, uv) + 0.232 * Around(stride) + 0.0855 * Around(2.0 * stride) + 0.0205 * Around(3.0 * stride);
}

@pass
vec4 Shade() { return (Around(vec2(1.0, 1.0)) + Around(vec2(1.0, -1.0))) / 4.0; }

@pass
vec4 Shade() { return Blur(vec2(0.0, 1.0)); }

@pass
vec4 Shade() { return Blur(vec2(1.0, 0.0)); }
