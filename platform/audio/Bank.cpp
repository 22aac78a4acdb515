/*
 * Turns the bytes of a bank into clips that can be looked up by name. A bank is one line of JSON
 * followed by the raw frames of its sounds, in the order the header lists them. Parsing cuts each
 * sound off the front of the remaining bytes, so the frame counts alone decide where a sound
 * begins.
 */
#include "audio/Bank.h"

#include <bit>
#include <cstring>
#include <vector>

#include "base/Json.h"

namespace audio {
namespace {

static_assert(std::endian::native == std::endian::little, "banks hold little-endian samples");

class Clip final : public Source {
public:
    Clip(std::string_view bytes, int sampleRate) : _frames(bytes.size() / sizeof(Frame)), _sampleRate(sampleRate) {
        // Copies every byte, so the size must be a whole number of frames; `parse` passes only
        // such sizes.
        std::memcpy(static_cast<void*>(_frames.data()), bytes.data(), bytes.size());
    }

    int sampleRate() const override { return _sampleRate; }
    std::int64_t length() const override { return std::ssize(_frames); }
    std::span<const Frame> framesFrom(std::int64_t index) const override {
        // The run stops at the clip's end: with 100 frames, index 250 gives the 50 frames from 50
        // on. `parse` refuses empty sounds, so the length is not zero here.
        return std::span(_frames).subspan(index % length());
    }

private:
    std::vector<Frame> _frames;
    int _sampleRate;
};

}  // namespace

std::unique_ptr<Bank> Bank::parse(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    const base::JsonDocument document(bytes.substr(0, headerEnd));
    const base::Json header = document.root();
    const int sampleRate = header["rate"].asInt();
    if (headerEnd == std::string_view::npos || sampleRate <= 0) {
        return nullptr;
    }
    bytes.remove_prefix(headerEnd + 1);

    auto bank = std::make_unique<Bank>();
    bank->_name = header["name"].asString();
    for (const base::Json sound : header["sounds"]) {
        const int frameCount = sound["frames"].asInt();
        // Dividing the bytes that are left, rather than multiplying the count, cannot overflow.
        if (frameCount <= 0 || static_cast<std::size_t>(frameCount) > bytes.size() / sizeof(Frame)) {
            return nullptr;
        }
        const std::size_t byteCount = frameCount * sizeof(Frame);
        // Of two sounds with the same name, the later one stays.
        bank->_sounds[sound["name"].asString()] = std::make_shared<Clip>(bytes.substr(0, byteCount), sampleRate);
        bytes.remove_prefix(byteCount);
    }
    return bank;
}

std::shared_ptr<Source> Bank::find(const std::string& soundName) const {
    const auto found = _sounds.find(soundName);
    return found != _sounds.end() ? found->second : nullptr;
}

}  // namespace audio
