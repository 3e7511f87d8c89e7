// The squares of a TarvoParticles field. A colour's red tells a bubble (1) from a speck (0), its green is the pace, and
// its blue how far up a bubble starts. A normal's y is the pace of the sway, and its x shears a bubble as it wobbles.
VARYING vec2 v_uv;
VARYING float v_alpha;

#ifdef VERTEX
uniform float _Rise;  // from the field's lower edge to the surface

void main() {
    vec3 world = WorldPosition();
    float isBubble = a_color.r;
    float sway = u_time * (0.4 + 2.5 * a_normal.y * isBubble + a_color.g) + 60.0 * a_color.g;
    float climb = mod(u_time * (1.0 + 1.5 * a_color.g) + a_color.b * _Rise, _Rise);
    world.x += sin(sway) * mix(0.6, 0.2, isBubble) + 0.12 * a_normal.x * cos(2.0 * sway);
    world.y += mix(0.4 * cos(0.7 * sway), climb, isBubble);
    gl_Position = ToClip(world);
    v_uv = a_uv.xy;
    v_alpha = 0.6 * clamp(u_waterHeight - world.y, 0.0, 1.0) * (1.0 - FogShare(world));
}
#else
uniform sampler2D _MainTex;

void main() { o_color = texture(_MainTex, v_uv) * vec4(1.0, 1.0, 1.0, v_alpha); }
#endif
