// Text with an outline. TextProOutLine.h tells what the vertex channels hold.

const int Directions = 20;
const int Rings = 3;

// The quad reaches beyond the glyph, over its neighbours in the font's texture.
float inkAt(vec2 uv)
{
    vec2 isInside = step(vUv1.xy, uv) * step(uv, vUv2.xy);
    return textureLod(_MainTex, uv, 0.0).a * isInside.x * isInside.y;
}

void main()
{
    vec2 uv = vUv0.xy;
    // Takes a direction on the screen to the step in the texture that is one outline width long.
    mat2 reach = mat2(dFdx(uv), dFdy(uv)) * vNormal.z * vPixelsPerUnit;

    bool hasOutlineData = vUv2.x > vUv1.x;
    if (!hasOutlineData) {
        fragColor = vColor * textureLod(_MainTex, uv, 0.0).a;
        return;
    }

    // The inner rings find the thin strokes and the dots that the outer one steps over.
    float inkNearby = 0.0;
    for (int i = 0; i < Directions; ++i) {
        float angle = radians(360.0) * float(i) / float(Directions);
        vec2 offset = reach * vec2(cos(angle), sin(angle));
        for (int ring = 1; ring <= Rings; ++ring)
            inkNearby = max(inkNearby, inkAt(uv + offset * float(ring) / float(Rings)));
    }

    vec4 outline = vec4(vUv3.xy, vTangent.z, 1.0) * vTangent.w * vColor.a * inkNearby;
    fragColor = mix(outline, vColor, inkAt(uv));
}
