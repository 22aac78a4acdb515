/*
 * Reads effect settings from JSON and turns them into value generators. Each generator function
 * takes the section under its key and tries the known forms in a fixed order, ending in a constant
 * default. Absent keys therefore fall back quietly, while present values read through the require
 * calls or numberAt must have the right type. The array readers report a missing number by
 * throwing JsonError.
 */
#include "play/effects/particles/EffectJson.h"

namespace effect_json {
namespace {

engine::Vec2 point(base::Json object, std::string_view key) {
    // Only an absent key gives the default point. An array that is too short, such as [3], throws
    // at index 1.
    return object.has(key) ? pointAt(object.requireArray(key), 0) : engine::Vec2();
}

engine::Vec3 triple(base::Json object, std::string_view key, engine::Vec3 fallback = {}) {
    return object.has(key) ? tripleAt(object.requireArray(key), 0) : fallback;
}

/// The two kinds of generator whose values are three numbers.
template <class Generator>
typename Generator::Shared tripleGenerator(base::Json form, engine::Vec3 fallback) {
    // A fixed value wins when both forms are present. The fallback applies only when neither is: a
    // random range without "min" or "max" uses a default vector for that bound instead.
    if (!form.has("fix") && form.has("random")) {
        const base::Json range = form.requireObject("random");
        return Generator::createRandom(triple(range, "min"), triple(range, "max"));
    }
    return Generator::createFix(triple(form, "fix", fallback));
}

/// The forms that floats and directions share; null when the value has neither.
template <class Generator>
typename Generator::Shared fixedOrRandom(base::Json form) {
    // "fix" is tested first, so a form holding both "fix" and "random" gives a constant.
    if (form.has("fix")) {
        return Generator::createFix(form.requireFloat("fix"));
    }
    if (const base::Json range = section(form, "random"); range.exists()) {
        return Generator::createRandom(number(range, "min", 0), number(range, "max", 0));
    }
    // Null lets the caller go on to the forms that only its own kind of generator has.
    return nullptr;
}

}  // namespace

float number(base::Json object, std::string_view key, float fallback) {
    return object.has(key) ? object.requireFloat(key) : fallback;
}

int integer(base::Json object, std::string_view key, int fallback) {
    return object.has(key) ? object.requireInt(key) : fallback;
}

bool flag(base::Json object, std::string_view key, bool fallback) {
    return object.has(key) ? object[key].asBool() : fallback;
}

base::Json section(base::Json object, std::string_view key) {
    // An absent section comes back as a value that does not exist, which callers detect with
    // exists() or simply query with has().
    return object.has(key) ? object.requireObject(key) : base::Json();
}

float numberAt(base::Json array, std::size_t index) {
    // Also catches an index past the end of the array, since what is found there must be a number.
    if (!array.at(index).isNumber()) {
        throw base::JsonError("an array lacks a number at index " + std::to_string(index));
    }
    return array.at(index).asFloat();
}

engine::Vec2 pointAt(base::Json array, std::size_t firstIndex) {
    return {numberAt(array, firstIndex), numberAt(array, firstIndex + 1)};
}

engine::Vec3 tripleAt(base::Json array, std::size_t firstIndex) {
    // Reads from an offset, so one flat array can hold several triples: a first index of 3 reads
    // elements 3, 4 and 5.
    return {numberAt(array, firstIndex), numberAt(array, firstIndex + 1), numberAt(array, firstIndex + 2)};
}

IPositionGenerator::Shared positionGenerator(base::Json object, std::string_view key) {
    const base::Json form = section(object, key);
    // The first form found wins, in the order of these tests, and later ones are ignored. With
    // none of them, positions are fixed at the default point.
    if (form.has("fix")) {
        return IPositionGenerator::createFix(point(form, "fix"));
    }
    if (const base::Json round = section(form, "random_round"); round.exists()) {
        return IPositionGenerator::createRandomRound(point(round, "center"), number(round, "r", 0));
    }
    if (const base::Json ring = section(form, "random_ring"); ring.exists()) {
        return IPositionGenerator::createRandomRing(point(ring, "center"), number(ring, "r_min", 0),
                                                    number(ring, "r_max", 0));
    }
    if (const base::Json circle = section(form, "segment"); circle.exists()) {
        // The segment count defaults to 1 and the other numbers to 0, so an empty section is still
        // accepted.
        return IPositionGenerator::createSegmentIncreaseCircle(
            point(circle, "center"), number(circle, "r", 0), integer(circle, "seg_num", 1),
            number(circle, "random_r", 0), number(circle, "random_thita", 0));
    }
    if (const base::Json rect = section(form, "random_rect"); rect.exists()) {
        // Unlike the round forms, a rectangle has no defaults: leaving out any of its four bounds
        // throws.
        return IPositionGenerator::createRandomRect(rect.requireFloat("x_min"), rect.requireFloat("x_max"),
                                                    rect.requireFloat("y_min"), rect.requireFloat("y_max"));
    }
    return IPositionGenerator::createFix({});
}

IFloatGenerator::Shared floatGenerator(base::Json object, std::string_view key) {
    const base::Json form = section(object, key);
    if (auto generator = fixedOrRandom<IFloatGenerator>(form)) {
        return generator;
    }
    // Reached only when the section has neither "fix" nor "random".
    if (const base::Json steps = section(form, "segment"); steps.exists()) {
        return IFloatGenerator::createSegmentIncrease(number(steps, "min", 0), number(steps, "max", 0),
                                                      integer(steps, "seg_num", 0));
    }
    // A missing key ends here too, so an absent float setting is a constant 0, not an error.
    return IFloatGenerator::createFix(0);
}

IDirectionGenerator::Shared directionGenerator(base::Json object, std::string_view key) {
    const base::Json form = section(object, key);
    if (auto generator = fixedOrRandom<IDirectionGenerator>(form)) {
        return generator;
    }
    // This form is peculiar to flat directions and, like "segment" for floats, is tried only after
    // the shared forms.
    if (const base::Json aim = section(form, "to_center"); aim.exists()) {
        return IDirectionGenerator::createToCenterRandom(number(aim, "offset", 0), number(aim, "random_range", 0));
    }
    return IDirectionGenerator::createFix(0);
}

IDirectionGenerator3D::Shared directionGenerator3D(base::Json object, std::string_view key) {
    // Without a section the direction is fixed along the positive x axis.
    return tripleGenerator<IDirectionGenerator3D>(section(object, key), {1, 0, 0});
}

IColorGenerator::Shared colorGenerator(base::Json object, std::string_view key) {
    // Channels are on a 0 to 255 scale here, so the fallback is white.
    return tripleGenerator<IColorGenerator>(section(object, key), {255, 255, 255});
}

}  // namespace effect_json
