// Everything on a canvas. Positions are in the canvas's units.
// a_extra: the scale and offset of the texture's alpha, the distance from the shine's band, and the band's brightness.
VARYING vec2 v_uv;
VARYING vec4 v_color;
VARYING vec4 v_extra;
#ifdef CLIP_ON
VARYING vec2 v_position;
#endif

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    v_uv = a_uv.xy;
    v_color = a_color;
    v_extra = a_extra;
#ifdef CLIP_ON
    v_position = a_position.xy;
#endif
}
#else
uniform sampler2D _MainTex;

#ifdef CLIP_ON
uniform vec4 _ClipRect, _ClipSharpness;

#ifdef HAS_MaskTex
uniform sampler2D _MaskTex;
uniform vec4 _MaskOuter, _MaskInner, _MaskOuterUv, _MaskInnerUv;

vec2 Across(vec2 from, vec2 to) { return clamp((v_position - from) / max(to - from, 0.001), 0.0, 1.0); }

// The mask's picture is nine-sliced: near border, middle, far border.
float ShapeCoverage() {
    vec2 uv = mix(_MaskOuterUv.xy, _MaskInnerUv.xy, Across(_MaskOuter.xy, _MaskInner.xy));
    uv += (_MaskInnerUv.zw - _MaskInnerUv.xy) * Across(_MaskInner.xy, _MaskInner.zw);
    uv += (_MaskOuterUv.zw - _MaskInnerUv.zw) * Across(_MaskInner.zw, _MaskOuter.zw);
    return texture(_MaskTex, uv).a;
}
#else
float ShapeCoverage() { return 1.0; }
#endif

float MaskCoverage() {
    vec2 inside = clamp(min(v_position - _ClipRect.xy, _ClipRect.zw - v_position) * _ClipSharpness.xy, 0.0, 1.0);
    return inside.x * inside.y * ShapeCoverage();
}
#endif

#ifdef COLOR_EFFECT
uniform vec4 _ColorMultiply, _ColorAdd;
uniform float _Alpha, _BrightnessAmount, _SaturationAmount, _ContrastAmount, _LateMultiply, _ColorRampEnabled;
uniform sampler2D _ColorRampTex;

vec4 Recolor(vec4 color) {
    const vec3 kLuminance = vec3(0.3, 0.59, 0.11);
    vec3 rgb = color.rgb * mix(_ColorMultiply.rgb, vec3(1.0), _LateMultiply);
#ifdef COLOR_RAMP
    rgb = mix(rgb, texture(_ColorRampTex, vec2(dot(rgb, kLuminance), 0.5)).rgb, _ColorRampEnabled);
#endif
    rgb = mix(vec3(dot(rgb, kLuminance)), rgb, 1.0 + _SaturationAmount);
    rgb = (rgb - 0.5) * (1.0 + _ContrastAmount) + 0.5 + _BrightnessAmount;
    rgb = rgb * mix(vec3(1.0), _ColorMultiply.rgb, _LateMultiply) + _ColorAdd.rgb;
    return vec4(rgb, color.a * _ColorMultiply.a * _Alpha);
}
#endif

void main() {
#ifdef UNTEXTURED
    // What the rest comes to for a white texel, with its alpha neither scaled nor offset and no shine.
    vec4 color = v_color;
#else
    vec4 color = texture(_MainTex, v_uv);
    color.a = clamp(color.a * v_extra.x + v_extra.y, 0.0, 1.0);
    color *= v_color;
#ifdef COLOR_EFFECT
    color = Recolor(color);
#endif
    color.rgb += max(1.0 - abs(v_extra.z), 0.0) * v_extra.w;
#endif
#ifdef CLIP_ON
    color.a *= MaskCoverage();
#endif
    o_color = color;
}
#endif
