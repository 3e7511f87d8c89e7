// The parts of the sea, one for each define. The sea is cut open like an aquarium, a little in front of the play
// plane: the sky and the water are painted on that pane, but behind everything else.
#ifdef VERTEX
float WaveHeight(vec2 at) {
    return u_waterHeight + 0.17 * sin(at.x * 0.52 + at.y * 0.35 + u_time * 1.5) +
           0.09 * sin(at.x * 1.07 - at.y * 0.6 - u_time * 2.1) + 0.06 * sin(at.x * 0.21 + at.y * 0.8 + u_time * 0.7);
}

vec4 BehindEverything(vec3 world) {
    vec4 clip = ToClip(world);
    return vec4(clip.xy, clip.w * 0.999999, clip.w);
}
#endif

#if defined(WATER)
VARYING vec3 v_color;
#ifdef VERTEX
void main() {
    // Seen from the air, the water reaches up to the horizon.
    vec3 world = a_position;
    world.y = min(world.y, max(WaveHeight(world.xz), u_eye.y));
    gl_Position = BehindEverything(world);
    v_color = WaterColor(world);
}
#else
void main() { o_color = vec4(v_color, 1.0); }
#endif

#elif defined(RIDGES)
VARYING vec4 v_color;
#ifdef VERTEX
void main() {
    gl_Position = BehindEverything(a_position);
    v_color = vec4(WaterColor(a_position) * a_color.rgb, a_color.a);
}
#else
void main() { o_color = v_color; }
#endif

#elif defined(SKY) || defined(CLOUDS)
VARYING vec2 v_uv;
VARYING vec4 v_color;
#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    gl_Position = BehindEverything(a_position);
    v_uv = a_uv.xy * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * vec4(u_daylight * Luminance(u_daylight) * 1.04, 1.0);
}
#else
uniform sampler2D _MainTex, _NextTex;
uniform float _BlendValue;

void main() {
#ifdef CLOUDS
    o_color = texture(_MainTex, v_uv) * v_color;
#else
    vec2 uv = vec2(v_uv.x, clamp(v_uv.y, 0.003, 0.997));
    vec3 sky = texture(_MainTex, uv).rgb;
#ifdef HAS_BlendValue
    sky = mix(sky, texture(_NextTex, uv).rgb, _BlendValue);
#endif
    o_color = vec4(sky, 1.0);
#endif
}
#endif

#elif defined(SURFACE)
VARYING vec4 v_color;
VARYING vec3 v_glint;
VARYING vec2 v_uv;
#ifdef VERTEX
uniform vec3 _NearColor, _FarColor, _UnderColor;

void main() {
    vec3 world = WorldPosition();
    float away = max(world.z + 3.0, 0.0);
    float swell = (WaveHeight(world.xz) - u_waterHeight) * clamp(1.0 - away / 70.0, 0.0, 1.0);
    world.y = u_waterHeight + swell;
    gl_Position = ToClip(world);
    gl_Position.z = min(gl_Position.z, gl_Position.w * 0.99999);

    float far = away / (away + 55.0);
    vec3 light = vec3(u_daylight.rg, max(u_daylight.r, u_daylight.b));
    vec3 top = mix(_NearColor, _FarColor, smoothstep(0.0, 0.7, far)) * (1.0 + 0.3 * swell);
    top = mix(top, u_horizonColor, 0.45 * smoothstep(0.8, 1.0, far)) * light;
    float murk = FogShare(world);
    murk *= 2.0 - murk;
    vec3 under = mix(_UnderColor * light * (1.0 + 0.3 * swell), WaterColor(world), murk);

    float fromAbove = smoothstep(-0.3, 0.3, u_eye.y - u_waterHeight);
    v_color = vec4(mix(under, top, fromAbove), mix(0.6, 1.0, clamp(away / 18.0, 0.0, 1.0)));
    // At a grazing angle the pattern is finer than the pixels, and would only flicker.
    float slant = abs(u_eye.y - u_waterHeight) / distance(u_eye, world);
    float strength = mix(0.55 * (1.0 - murk), 0.6 * (1.0 - far), fromAbove) * smoothstep(0.0, 0.09, slant);
    v_glint = u_daylight * vec3(1.0, 0.8, 0.7) * strength;
    v_uv = vec2(world.x / 19.0 + u_time * 0.012, 2.2 * log(1.0 + away / 55.0) + swell * 0.12);
}
#else
uniform sampler2D u_ripples;
uniform float u_rippleBlend;

void main() {
    vec3 ripples = texture(u_ripples, v_uv).rgb;
    float field = mix(ripples.r, ripples.g, u_rippleBlend);
    float glint = clamp((0.25 * ripples.b - field) * 9.0, 0.0, 1.0) + 0.22 * (0.5 - field);
    o_color = vec4(v_color.rgb + v_glint * glint, v_color.a);
}
#endif

#elif defined(WATERLINE)
VARYING vec4 v_color;
#ifdef VERTEX
void main() {
    // y is the distance from the wave; a_extra.x is how much of it swells and thins with the foam.
    float foam = sin(a_position.x * 1.9 + u_time * 1.1) * sin(a_position.x * 0.73 - u_time * 0.8);
    float y = WaveHeight(a_position.xz) + a_position.y + a_extra.x * foam;
    gl_Position = ToClip(vec3(a_position.x, y, a_position.z));
    v_color = a_color * vec4(u_daylight, 1.0);
}
#else
void main() { o_color = v_color; }
#endif

#elif defined(SHAFT)
// u runs across the shaft and v down it; the vertex colour's red is the phase of its shimmer.
VARYING vec4 v_color;
VARYING vec2 v_uv;
#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    float shimmer = 0.6 + 0.4 * sin(u_time * (0.5 + 0.5 * a_color.r) + a_color.r * 40.0);
    v_color = vec4(_Color.rgb * u_daylight, _Color.a * u_daylight.r * a_color.a * shimmer * (1.0 - FogShare(world)));
    v_uv = a_uv.xy;
}
#else
void main() {
    float across = fract(v_uv.x);
    across = 4.0 * across * (1.0 - across);
    float down = 1.0 - v_uv.y;
    o_color = vec4(v_color.rgb, v_color.a * across * across * down * down * min(v_uv.y * 10.0, 1.0));
}
#endif

#elif defined(CAUSTIC_RAYS)
// A patch of light that comes and goes. The vertex colour's red is its phase, and its blue its strength.
VARYING vec4 v_color;
VARYING vec2 v_uv;
#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 world = WorldPosition();
    gl_Position = ToClip(world);
    v_color = vec4(_Color.rgb, a_color.b * (0.6 + 0.4 * sin(u_time * 0.8 + a_color.r * 40.0)));
    v_uv = a_uv.xy;
}
#else
void main() {
    vec2 inside = 4.0 * v_uv * (1.0 - v_uv);
    o_color = vec4(v_color.rgb, v_color.a * inside.x * inside.x * inside.y * inside.y);
}
#endif

#elif defined(MOTES)
// A soft speck, or with a_extra.x = 1 a bubble with a bright edge.
VARYING vec4 v_color;
VARYING vec3 v_shape;
#ifdef VERTEX
void main() {
    gl_Position = ToClip(a_position);
    v_color = vec4(a_color.rgb, a_color.a * (1.0 - FogShare(a_position)));
    v_shape = vec3(a_uv.xy * 2.0 - 1.0, a_extra.x);
}
#else
void main() {
    float squared = dot(v_shape.xy, v_shape.xy);
    float inside = clamp(1.0 - squared, 0.0, 1.0);
    vec2 fromGlint = v_shape.xy - vec2(-0.3, 0.35);
    float glint = clamp(1.5 - 22.0 * dot(fromGlint, fromGlint), 0.0, 1.0);
    float bubble = min(inside * 5.0, 1.0) * (0.15 + squared * squared * 1.3) + glint;
    o_color = vec4(v_color.rgb, v_color.a * mix(inside, bubble, v_shape.z));
}
#endif
#endif
