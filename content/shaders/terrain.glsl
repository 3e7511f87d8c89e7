// Ground and what grows on it: lit for each vertex, with one look into the ripple texture for caustics and mottling.
VARYING vec3 v_color;
VARYING vec4 v_caustic;  // a: the strength of the mottling
VARYING vec2 v_uv;
VARYING float v_lit;  // how deep under water the light is that reaches this point, if it is above 0

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Caustics;
#ifdef SATURATION
uniform float _Saturation;
#endif

const vec3 kShadow = vec3(0.42, 0.52, 0.76);
const vec3 kSunlight = vec3(0.99, 0.98, 0.97);
const float kCausticsDepth = 70.0;
const float kTileSize = 10.0;
const float kCoverHeight = 16.0;  // of rock over the front face, when its colour's alpha is 0

void main() {
    vec3 rest = WorldPosition();
    vec3 world = rest + Sway(rest);
    gl_Position = ToClip(world);

    vec3 normal = u_normalToWorld * a_normal;
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
    float sun = smoothstep(-0.35, 0.8, dot(normal, u_towardsSun));
    vec3 albedo = a_color.rgb * _Color.rgb;
#ifdef SATURATION
    albedo = Saturated(albedo, _Saturation);
#endif
    vec3 light = LightAt(world, 0.85);
    vec4 fog = Fog(world);
    float glow = a_extra.a;
    fog.a *= 1.0 - 0.5 * glow;
    float clear = 1.0 - fog.a;
    float depth = u_waterHeight - world.y;
    v_color = mix(albedo * mix(mix(kShadow, kSunlight, sun) * light, vec3(1.1), glow), fog.rgb, fog.a);

    // Faded with depth here, but cut for each pixel where the rock over it reaches the water line: a large face that
    // rises out of the water, or lies inside a beach, would otherwise carry the light of its lower corners there.
    float reach = clamp(1.0 - max(depth, 0.0) / kCausticsDepth, 0.0, 1.0);
    float facing = clamp(normal.y * 0.9 + 0.12, 0.0, 1.0);
    v_caustic.rgb = vec3(0.55, 0.8, 1.0) * light * (_Caustics * reach * facing * clear * clear);
    v_caustic.a = 0.42 * clear * (1.15 - facing);
    v_uv = vec2(rest.x + 0.3 * rest.z, rest.y + 0.6 * rest.z) / kTileSize;
    v_lit = depth - (1.0 - a_color.a) * kCoverHeight;
}
#else
uniform sampler2D u_ripples;
uniform float u_rippleBlend;

void main() {
    vec3 ripples = texture(u_ripples, v_uv).rgb;
    float line = clamp(1.0 - 3.6 * mix(ripples.r, ripples.g, u_rippleBlend), 0.0, 1.0);
    float wet = clamp(v_lit, 0.0, 1.0);
    o_color = vec4(v_color * (1.0 + v_caustic.a * (ripples.b - 0.5)) + v_caustic.rgb * (line * line * wet), 1.0);
}
#endif
