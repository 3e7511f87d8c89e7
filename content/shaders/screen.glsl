// Full-screen passes: a plain copy, or one that wobbles the picture below the water line.
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = a_uv.xy;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex, _OffSetTex;
uniform float _EffectStrength, _OffSetA, _OffSetB, _Multiplier, _WaterHeight;

void main() {
    vec2 uv = v_uv;
#ifdef DISTORT
    vec2 shift = texture(_OffSetTex, fract((uv + vec2(_OffSetA, _OffSetB)) * _Multiplier)).rg - 0.5;
    uv += shift * _EffectStrength * clamp((_WaterHeight - uv.y) * 20.0, 0.0, 1.0);
#endif
    o_color = texture(_MainTex, uv);
}
#endif
