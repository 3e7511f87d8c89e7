// Full-screen passes: a plain copy, one that wobbles the picture below the water line, or one that turns it round a point.
// The turn is smooth, so it is worked out at the corners of the grid that the pass is drawn over.
VARYING vec2 v_uv;

#ifdef VERTEX
uniform float _TwirlAngle;
uniform vec4 _TwirlFrame;  // centre, then the ellipse's half-axes

void main() {
    v_uv = a_uv.xy;
#ifdef TWIRL
    vec2 offset = (v_uv - _TwirlFrame.xy) / _TwirlFrame.zw;
    float falloff = max(1.0 - length(offset), 0.0);
    float turn = radians(_TwirlAngle) * falloff * falloff;
    float c = cos(turn), s = sin(turn);
    v_uv = _TwirlFrame.xy + vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y) * _TwirlFrame.zw;
#endif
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
