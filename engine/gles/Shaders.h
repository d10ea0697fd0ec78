/*
 * Three vertex and fragment pairs: lit meshes, a sky gradient, and textured quads. Within a pair,
 * the outputs of the vertex stage must match the inputs of the fragment stage in name and type, or
 * the link fails. Each source starts right after the opening parenthesis, since #version has to
 * come before everything else.
 */
#pragma once
// GLSL ES 3.00 sources of the renderer's programs.

namespace Engine::Shaders {

// The model matrix arrives as four column attributes, locations 2 to 5. With a scale of 2 along x,
// scale2.x is 4, so a normal of (1, 0, 0) becomes 2 / 4 = 0.5 long; the fragment stage normalizes
// it. The lower bound of 1e-10 avoids dividing by zero when an axis is scaled to nothing. A zero
// normal stays zero, which selects flat shading there.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vParams;
out vec3 vLocal;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // For rotation times scale, the inverse transpose is m scaled by 1 / scale squared.
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-10));
    vNormal = m * (aNormal / scale2);
    vWorld = world.xyz;
    vColor = aColor;
    vParams = aParams;
    vLocal = aPosition;
    gl_Position = uViewProjection * world;
}
)";

// vParams.x blends from lit (0) to plain colour (1), and vParams.y is the smoothness.
// uLightDirection points away from the light and is not normalized here, so it must have unit
// length. The edge test takes the middle of the three scaled coordinates: at (0.5, 0.5, 0.1) it is
// 1, so edge is 1 and the colour drops to 75%. Fog comes last: for a range of 10 to 30, a distance
// of 20 gives 0.5, then scaled by uFogColor.a.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vParams;
in vec3 vLocal;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 oColor;
void main() {
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 n;
    float edge = 0.0;
    if (dot(vNormal, vNormal) < 1e-12) {
        // A mesh without normals is shaded flat, from the slope of its surface.
        n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        n = dot(n, toEye) < 0.0 ? -n : n;
        // Its edges are darkened a little, so that equal pieces side by side stay apart.
        vec3 a = abs(vLocal) * 2.0;
        float second = max(min(a.x, a.y), min(max(a.x, a.y), a.z));
        edge = 1.0 - smoothstep(0.0, fwidth(second) * 1.5 + 0.04, 1.0 - second);
    } else {
        n = normalize(vNormal);
    }
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float smoothness = clamp(vParams.y, 0.0, 1.0);
    float highlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 96.0, smoothness));
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.18;
    vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + uLightColor * highlight * smoothness * 0.6
             + rim * uAmbientSky;
    vec3 color = mix(lit, vColor.rgb, clamp(vParams.x, 0.0, 1.0)) * (1.0 - 0.25 * edge);
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    oColor = vec4(mix(color, uFogColor.rgb, fog * uFogColor.a), vColor.a);
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the viewport. vHeight is 0 at the bottom edge and 1 at the top.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vHeight = corner.y;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 oColor;
void main() {
    oColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0));
}
)";

// aMode is interpolated like the rest, so all corners of a quad must carry the same value.
inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Above 0.5, vMode takes the texture's red channel as coverage and the colour from the vertex
// alone; otherwise texture and vertex colour are multiplied. An alpha of 1/255, about 0.0039, is
// already discarded, so such pixels write no depth either.
inline constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    vec4 color = vMode > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    if (color.a < 0.004) {
        discard;
    }
    oColor = color;
}
)";

}  // namespace Engine::Shaders
