// Tint, highlight, rim, glow and halo for one image, driven by UIMaterialRenderer. Widths are UI units. The glow and
// the halo lie outside the picture's shape, so the sprite needs a clear margin around it.

uniform vec4 _BlendColor, _HighlightColor, _RimColor, _GlowColor, _HaloColor;
uniform float _BlendStrength, _Alpha, _HighlightIntensity, _RimPower, _RimIntensity;
uniform float _GlowWidth, _GlowIntensity, _Exposure, _HaloWidth, _HaloIntensity;

const int Samples = 32;
const float RimWidth = 6.0;

// The share of a disc around the pixel that the picture covers, sampled along a sunflower spiral.
float coverage(mat2 unit, float radius)
{
    float sum = 0.0;
    for (int i = 0; i < Samples; ++i) {
        float angle = 2.39996 * float(i);
        vec2 uv = vUv0.xy + unit * vec2(cos(angle), sin(angle)) * radius * sqrt((float(i) + 0.5) / float(Samples));
        vec2 isInside = step(vec2(0.0), uv) * step(uv, vec2(1.0));
        sum += textureLod(_MainTex, uv, 0.0).a * isInside.x * isInside.y;
    }
    return sum / float(Samples);
}

vec4 behind(vec4 front, vec4 color, float strength)
{
    return front + vec4(color.rgb, 1.0) * clamp(color.a * strength, 0.0, 1.0) * (1.0 - front.a);
}

void main()
{
    mat2 unit = mat2(dFdx(vUv0.xy), dFdy(vUv0.xy)) * vPixelsPerUnit;
    vec4 color = texture(_MainTex, vUv0.xy);
    color.rgb *= mix(vec3(1.0), _BlendColor.rgb, _BlendStrength);

    float brightness = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    color.rgb += _HighlightColor.rgb * _HighlightIntensity * 0.25 * smoothstep(0.7, 1.0, brightness);
    float nearEdge = clamp(2.0 - 2.0 * coverage(unit, RimWidth), 0.0001, 1.0);
    color.rgb += _RimColor.rgb * _RimIntensity * pow(nearEdge, max(_RimPower, 0.1)) * color.a;
    color.rgb = min(color.rgb * _Exposure, vec3(color.a));

    color = behind(color, _GlowColor, 2.0 * _GlowIntensity * coverage(unit, _GlowWidth));
    color = behind(color, _HaloColor, _HaloIntensity * coverage(unit, _HaloWidth));
    fragColor = color * vColor * _Alpha;
}
