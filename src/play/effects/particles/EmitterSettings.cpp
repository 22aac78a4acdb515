/*
 * Turns the JSON of an emitter file into the settings from which particles are launched. `read`
 * fills one value in order: first the pictures, then the generators of the start values and the
 * flags, and last the time lines that act during a particle's life. The helpers write into the
 * settings by reference, and a malformed member throws out of the whole read, so the caller gets
 * complete settings or none. A picture that cannot be found is no error: it is logged and a white
 * one takes its place.
 */
#include "play/effects/particles/EmitterSettings.h"

#include "base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "play/effects/particles/EffectJson.h"

using namespace effect_json;

namespace {

// Files are downloaded, and these two size loops.
constexpr float kMaxParticlesPerSecond = 10000;
constexpr int kMaxSequenceFrames = 1000;

constexpr std::string_view kExtension = ".png";

// A name that the cache does not know is logged and replaced, so one lost picture does not keep
// the effect from loading.
engine::SpriteFrame* frameOrWhite(const std::string& name) {
    const auto& frames = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = frames.get(name)) {
        return frame;
    }
    base::log("%s, texture file %s not exist!", "load", name.c_str());
    return frames.find("Particle/white.png");
}

// A missing picture still takes its place in the list as the white one, so the indices keep
// matching the order of the file.
void readRandomPictures(base::Json choice, EmitterSettings& settings) {
    for (const base::Json name : choice.requireArray("texture_list")) {
        if (!name.isString()) {
            throw base::JsonError("\"texture_list\" holds something that is no name");
        }
        settings.pictures.emplace_back(frameOrWhite(name.asString()));
    }
    const auto count = static_cast<int>(settings.pictures.size());
    const bool inTurn = choice.has("type") && choice.requireString("type") == "segment";
    // The two factories treat their upper bound differently, hence `count - 1` against `count`.
    // With three pictures the sequence runs 0, 1, 2, 0, and the random one draws from 0 to 2. With
    // an empty list the generator is never asked, because `Particle::launch` looks at `pictures`
    // first.
    settings.pictureIndex =
        inTurn ? IIntGenerator::createSegmentIncrease(0, count - 1) : IIntGenerator::createRandom(0, count);
}

// The frames are numbered files beside the main texture: "fire.png" with a count of 3 gives
// "fire0.png", "fire1.png" and "fire2.png".
void readSequence(base::Json sequence, const std::string& textureName, EmitterSettings& settings) {
    const int count = std::min(integer(sequence, "count", 1), kMaxSequenceFrames);
    settings.sequenceLoops = number(sequence, "loop_num", 1);
    // Cuts the last four characters, whatever they are. The inner `min` keeps a shorter name from
    // wrapping the unsigned length, and leaves an empty stem.
    const std::string stem =
        textureName.substr(0, textureName.size() - std::min(textureName.size(), kExtension.size()));
    // With no loops to play the sequence stays empty, and the particle then keeps its single
    // picture. `Particle::stepSequence` relies on this, as it divides by the number of loops times
    // the number of frames.
    for (int index = 0; index < count && settings.sequenceLoops > 0; ++index) {
        settings.sequence.emplace_back(frameOrWhite(stem + std::to_string(index).append(kExtension)));
    }
}

// The main texture is read even when random pictures or a sequence replace it, since its name is
// required and is also the stem of the sequence.
void readPictures(base::Json file, EmitterSettings& settings) {
    const std::string textureName = file.requireString("texture_name");
    settings.frame = frameOrWhite(textureName);
    if (const base::Json choice = section(file, "texture_random"); choice.exists()) {
        readRandomPictures(choice, settings);
    }
    if (const base::Json sequence = section(file, "texture_frame"); sequence.exists()) {
        readSequence(sequence, textureName, settings);
    }
    settings.facesMoveDirection = flag(file, "is_facing_move_dir", false);
    settings.facingDegrees = number(file, "texture_facing_dir", 0);
    settings.hasTail = flag(file, "has_tail", false);
    if (settings.hasTail && file.has("tail_texture")) {
        settings.tailFrame = engine::SpriteFrameCache::getInstance().find(file.requireString("tail_texture"));
    }
}

ParticleLines readLines(base::Json lines) {
    // An absent line becomes null, which is different from a line that is present with no entries.
    const auto read = [lines](std::string_view key, auto create) {
        return lines.has(key) ? create(lines.requireArray(key)) : nullptr;
    };
    // Some keys, such as "speed" and "acc", also occur at the top level of the file, where they
    // give the start value and not the time line. Designated initialisers must keep the order in
    // which `ParticleLines` declares its fields.
    return {.rotationSpeed = read("self_rot", CreateTimeLineFloat),
            .size = read("size", CreateTimeLineFloat),
            .turningSpeed = read("move_dir_speed", CreateTimeLineFloat),
            .speed = read("speed", CreateTimeLineFloat),
            .forwardAcceleration = read("acc", CreateTimeLineFloat),
            .sidewaysAcceleration = read("acc_tan", CreateTimeLineFloat),
            .outwardAcceleration = read("acc_origin", CreateTimeLineFloat),
            .tumbleSpeed = read("self_3d_rot_speed", CreateTimeLineFloat),
            .color = read("color", CreateTimeLineColor),
            .opacity = read("opacity", CreateTimeLineFloat),
            .rotationOffset = read("self_rot_add", CreateTimeLineFloat),
            .positionOffset = read("pos_add", CreateTimeLineVec2),
            .directionOffset = read("move_dir_add", CreateTimeLineFloat),
            .tumbleOffset = read("self_3d_rot_add", CreateTimeLineFloat)};
}

}  // namespace

EmitterSettings EmitterSettings::read(base::Json file) {
    EmitterSettings settings;
    readPictures(file, settings);
    settings.position = positionGenerator(file, "position");
    settings.rotation = floatGenerator(file, "self_rot");
    settings.rotationSpeed = floatGenerator(file, "self_rot_speed");
    settings.size = floatGenerator(file, "size");
    settings.direction = directionGenerator(file, "dir");
    settings.turningSpeed = floatGenerator(file, "dir_speed");
    settings.speed = floatGenerator(file, "speed");
    settings.forwardAcceleration = floatGenerator(file, "acc");
    settings.sidewaysAcceleration = floatGenerator(file, "acc_tan");
    settings.outwardAcceleration = floatGenerator(file, "acc_origin");
    settings.color = colorGenerator(file, "color");
    settings.opacity = floatGenerator(file, "opacity");
    settings.lifeSeconds = floatGenerator(file, "life_time");
    // The default comes from the field's own initialiser, so it is kept in one place. A rate of
    // 25000 is cut to 10000.
    settings.particlesPerSecond =
        std::min(number(file, "emitter_rate", settings.particlesPerSecond), kMaxParticlesPerSecond);
    settings.keepsLocal = flag(file, "is_keep_local", true);
    settings.additive = flag(file, "is_additive", false);
    settings.tumblesAlongMove = flag(file, "is_3d_rot_along_move_dir", false);
    settings.tumbleAxis = directionGenerator3D(file, "self_3d_rot_axis");
    settings.tumbleAxisOffset = floatGenerator(file, "self_3d_rot_along_move_offset");
    settings.tumble = floatGenerator(file, "self_3d_rot");
    settings.tumbleSpeed = floatGenerator(file, "self_3d_rot_speed");
    settings.lines = readLines(section(file, "lines"));
    return settings;
}
