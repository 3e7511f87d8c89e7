// Particles, sprites and plain colours. Fog tints what is blended and dims what is added.
VARYING vec4 v_color;
#ifdef HAS_MainTex
VARYING vec2 v_uv;
VARYING vec3 v_fog;
#endif

#ifdef VERTEX
uniform vec4 _Color, _TintColor, _MainTex_ST;
uniform float _Alpha;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    vec4 color = a_color * _Color;
#ifdef TINTED
    color *= _TintColor;
#endif
    vec4 fog = Fog(world);
#ifdef ADDITIVE
    fog.rgb = vec3(0.0);
#endif
    v_color = vec4(color.rgb * (1.0 - fog.a), max(color.a * min(_Alpha, 1.0), u_opaque));
#ifdef HAS_MainTex
    v_uv = a_uv.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_fog = fog.rgb * fog.a;
#else
    v_color.rgb += fog.rgb * fog.a;
#endif
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
    o_color = texture(_MainTex, v_uv) * v_color + vec4(v_fog, 0.0);
#else
    o_color = v_color;
#endif
}
#endif
