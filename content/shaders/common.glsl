// Put before every shader. Colours stay in sRGB throughout, as they were painted.
precision highp float;

uniform float u_time;  // seconds, whatever the time scale

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_uv;  // z: how far a plant's vertex sways
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_extra;  // of a mesh: its three paints, and its glow

uniform mat4 u_toWorld;
uniform mat3 u_normalToWorld;
uniform mat4 u_worldToClip;
uniform vec3 u_eye;
uniform vec3 u_forward;
uniform vec2 u_targetSize;
uniform float u_opaque;  // 1 while blending is off

uniform vec3 u_towardsSun;
uniform vec3 u_daylight;
uniform vec3 u_fogColor;
uniform vec3 u_horizonColor;
uniform vec2 u_fogRamp;  // the fog at distance d is d * x + y
uniform float u_waterHeight;

vec3 WorldPosition() { return (u_toWorld * vec4(a_position, 1.0)).xyz; }
vec4 ToClip(vec3 world) { return u_worldToClip * vec4(world, 1.0); }
float Luminance(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
// 0 leaves the grey of the same lightness, 1 the colour as it is; above 1 it grows more vivid.
vec3 Saturated(vec3 color, float saturation) { return mix(vec3(Luminance(color)), color, max(saturation, 0.0)); }

// What is seen of endless water in the direction of a point: lighter towards the surface, a deeper blue below.
// The backdrop and the fog both use it, so that far things melt into the backdrop.
vec3 WaterColor(vec3 world) {
    float rise = clamp(normalize(world - u_eye).y * 3.4, -1.0, 1.0);
    vec3 below = u_fogColor * vec3(0.36, 0.68, 0.88);
    vec3 level = u_fogColor * vec3(0.78, 0.93, 0.99);
    vec3 above = u_fogColor * 1.04 + u_fogColor.g * vec3(0.20, 0.11, 0.04);
    return level + rise * 0.5 * ((above - below) + rise * (above + below - 2.0 * level));
}

// The z of the pane at which the sea is cut open; SeaRenderer::FrontOf says the same.
float SeaFront() { return max(-3.0, u_eye.z + 2.0); }

// 1 for a point that is seen through air alone, 0 for one that is in the water or behind it.
float InAir(vec3 world) {
    float atFront = mix(u_eye.y, world.y, (SeaFront() - u_eye.z) / max(world.z - u_eye.z, 0.01));
    return clamp(min(world.y, atFront) - u_waterHeight + 0.5, 0.0, 1.0);
}

float FogShare(vec3 world) { return clamp(dot(world - u_eye, u_forward) * u_fogRamp.x + u_fogRamp.y, 0.0, 1.0); }

// The fog's colour and its share of a point. Air is much clearer than water.
vec4 Fog(vec3 world) {
    float share = FogShare(world);
    return mix(vec4(WaterColor(world), share), vec4(u_horizonColor * u_daylight, share * 0.4), InAir(world));
}

// The light that comes back from a point. Water takes the red out of it first, on the way down and on the way to the
// eye; without that, fog would turn warm colours grey.
// `gloom` is how much of the depth's darkness it takes.
vec3 LightAt(vec3 world, float gloom) {
    float depth = clamp((u_waterHeight - world.y) / 170.0, 0.0, 1.0);
    float behind = min(FogShare(world) * 2.4, 1.0) * (1.0 - InAir(world));
    return u_daylight * mix(vec3(1.0), vec3(0.54, 0.67, 0.98), gloom * depth * (2.0 - depth)) *
           mix(vec3(1.0), vec3(0.32, 0.80, 1.12), behind * behind * (3.0 - 2.0 * behind));
}

vec3 Sway(vec3 world) {
    float phase = u_time * 1.3 + world.x * 0.35 + world.z * 0.2 - world.y * 0.55;
    return vec3(a_uv.z * (0.75 * sin(phase) + 0.25 * sin(phase * 0.43 + 1.0)), 0.0, 0.0);
}

#else
#define VARYING in

out vec4 o_color;

#endif
