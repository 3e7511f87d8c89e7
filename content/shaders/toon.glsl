// Creatures and props: two soft bands of light, a glint and a rim. The vertex shader works out the finished colour of
// each band, effects and fog included, so that a pixel only has to choose between them.
VARYING vec4 v_lit;    // a: opacity
VARYING vec4 v_shade;  // a: how far into the light
VARYING vec4 v_rim;    // a: how far into the rim or the glint
#if defined(HAS_MainTex) || defined(BLEND_TEXTURES)
#define TEXTURED
VARYING vec2 v_uv;
VARYING vec3 v_fog;
#endif
#ifdef CUT_OUT
VARYING float v_beyondPlane;
#endif

#ifdef VERTEX
uniform vec4 _Color, _ColorR, _ColorG, _ColorB, _Tint, _FresnelColor, _MainTex_ST;
uniform vec3 _PlanePosition, _PlaneNormal, _MouthPoint, _EmissionColor;
uniform float _Alpha, _Recolor, _TintIntensity, _EmissionIntensity, _FresnelIntensity, _RimIntensity, _Gloss, _Outline;
uniform float _CloakingIntensity, _MorphProgress, TINT_ON, FRESNEL_ON, CLOAKING_ON;
#ifdef SATURATION
uniform float _Saturation;
#endif

const vec3 kShadow = vec3(0.64, 0.70, 0.84);
const vec3 kInk = vec3(0.02, 0.06, 0.16);
const float kGloom = 0.35;  // creatures stand out from the dark rock
const float kNightSight = 0.45;  // and are spared this much of the night
const float kInkSetBack = 0.004;
const vec3 kRimLight = vec3(0.62, 0.90, 1.0);

vec3 Albedo() {
    vec3 albedo = a_color.rgb;
    albedo = mix(albedo, _ColorR.rgb, a_extra.r * _ColorR.a);
    albedo = mix(albedo, _ColorG.rgb, a_extra.g * _ColorG.a);
    albedo = mix(albedo, _ColorB.rgb, a_extra.b * _ColorB.a);
    albedo = mix(albedo, vec3(0.55 + 0.55 * Luminance(albedo)), _Recolor) * _Color.rgb;
    albedo *= 1.0 + TINT_ON * clamp(_TintIntensity, -0.85, 0.0);  // a negative intensity darkens
    albedo = mix(albedo, _Tint.rgb * (0.6 + 0.5 * Luminance(albedo)), TINT_ON * clamp(_TintIntensity, 0.0, 1.0));
#ifdef SATURATION
    albedo = Saturated(albedo, _Saturation);
#endif
    return albedo;
}

// What is being swallowed is drawn into the mouth, its nearest part first.
vec3 Swallowed(vec3 world) {
    float pull = clamp(_MorphProgress * (2.0 + 4.0 / (0.5 + distance(world, _MouthPoint))), 0.0, 1.0);
    return mix(world, _MouthPoint, pull);
}

void main() {
    vec3 world = WorldPosition();
    world = Swallowed(world + Sway(world));
    gl_Position = ToClip(world);

    vec3 toEye = normalize(u_eye - world);
    vec3 normal = u_normalToWorld * a_normal;
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
#ifdef TWO_SIDED
    normal *= dot(normal, toEye) < 0.0 ? -1.0 : 1.0;
#endif
    float sun = dot(normal, u_towardsSun);
    float edge = 1.0 - abs(dot(normal, toEye));
    float glint = dot(normal, normalize(u_towardsSun + toEye));

    vec3 albedo = Albedo();
    vec3 light = LightAt(world, kGloom) / mix(vec3(1.0), u_daylight, kNightSight);
    float glow = a_extra.a;
    vec3 emitted = (albedo * (0.25 + glow) + _EmissionColor) * _EmissionIntensity +
                   _FresnelColor.rgb * (FRESNEL_ON * _FresnelIntensity * (0.15 + edge));
    vec3 lit = albedo * mix(light * (0.95 + 0.13 * sun), vec3(1.1), glow) + emitted;
    // A shadow deepens the colour's own hue; plain blue would turn warm colours to mud.
    vec3 shadow = kShadow + 0.4 * (albedo - Luminance(albedo)) + 0.12 * abs(normal.y) - 0.10 * edge;
    vec3 shade = albedo * mix(light * shadow, vec3(1.0), glow) + emitted;

    vec4 fog = Fog(world);
    fog.a *= 1.0 - 0.5 * glow;
#ifdef BACKGROUND
    fog.a = 0.45 + 0.55 * fog.a;
#endif
    float clear = 1.0 - fog.a;
#ifdef OUTLINE
    // The body's back faces, pushed outwards on the screen and a little away from it.
    vec2 outwards = (u_worldToClip * vec4(normal - toEye * dot(normal, toEye), 0.0)).xy * u_targetSize;
    gl_Position = ToClip(world - toEye * (kInkSetBack * gl_Position.w));
    gl_Position.xy += normalize(outwards + 1e-6) / u_targetSize * (2.0 * max(_Outline * u_targetSize.y, 1.3) * gl_Position.w);
    lit = shade = mix(kInk + shade * 0.22, shade, glow * 0.5);
#endif
    vec3 haze = fog.rgb * fog.a;
#ifdef TEXTURED
    v_uv = a_uv.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_fog = haze;
    haze = vec3(0.0);
#endif
    float cloak = CLOAKING_ON * clamp(_CloakingIntensity, 0.0, 1.0);
    float opacity = a_color.a * _Color.a * min(_Alpha, 1.0) * mix(1.0, 0.25 + 0.7 * edge * edge, cloak);
    float rim = (edge + 0.22 * normal.y - 0.66) * 7.0;
    float shine = (glint - 1.0 + 0.035 * _Gloss) * 45.0;
    v_lit = vec4(lit * clear + haze, max(opacity, u_opaque));
    v_shade = vec4(shade * clear + haze, sun * 4.5 - 0.1);
    v_rim = vec4(kRimLight * light * (_RimIntensity * clear * clear), max(rim, shine));
#ifdef OUTLINE
    v_rim = vec4(0.0);
#endif
#ifdef CUT_OUT
    v_beyondPlane = dot(world - _PlanePosition, _PlaneNormal);
#endif
}
#else
uniform sampler2D _MainTex, _BlendedTex;
uniform float _BlendValue;

void main() {
#ifdef CUT_OUT
    if (v_beyondPlane > 0.0) discard;
#endif
    vec4 color = vec4(mix(v_shade.rgb, v_lit.rgb, clamp(v_shade.a, 0.0, 1.0)), v_lit.a);
#ifdef TEXTURED
    vec4 paint = texture(_MainTex, v_uv);
#ifdef BLEND_TEXTURES
    paint = mix(paint, texture(_BlendedTex, v_uv), _BlendValue);
#endif
    color = color * paint + vec4(v_fog, 0.0);
#endif
    o_color = vec4(color.rgb + v_rim.rgb * clamp(v_rim.a, 0.0, 1.0), color.a);
}
#endif
