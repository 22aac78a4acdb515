precision mediump float;
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 picture = texture2D(u_texture, v_texCoord);
    // Where the picture is densest the ribbon burns white, like the heart of a spark.
    float heat = 0.6 * picture.a * picture.a;
    gl_FragColor = vec4(mix(picture.rgb * v_color.rgb, vec3(1.0), heat), picture.a * sqrt(v_color.a));
}
