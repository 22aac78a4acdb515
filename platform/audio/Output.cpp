#include "audio/Output.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>

#include "audio/Mixer.h"
#include "base/Log.h"

namespace audio {
namespace {

using namespace std::chrono_literals;

constexpr auto kRefillInterval = 50ms;
constexpr auto kBlockDuration = std::chrono::nanoseconds(1s) * kBlockFrames / kSampleRate;
constexpr std::size_t kBlockSamples = std::size_t{kBlockFrames} * kChannels;

bool outputIsManual = false;
Mixer* manualMixer = nullptr;

/// Runs a task at a steady rate, catching up after a delay, until it is destroyed.
std::jthread repeatEvery(std::chrono::nanoseconds interval, std::function<void()> task) {
    return std::jthread([interval, task = std::move(task)](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleeper;
        for (auto due = std::chrono::steady_clock::now() + interval;
             !sleeper.wait_until(lock, stop, due, [&] { return stop.stop_requested(); }); due += interval) {
            task();
        }
    });
}

class RealTimeOutput final : public Output {
public:
    explicit RealTimeOutput(Mixer& mixer)
        : _streaming(repeatEvery(kRefillInterval, [&mixer] { mixer.refillStreams(); })),
          _subsystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (!_subsystemStarted || !openDevice(mixer)) {
            base::log("no audio device (%s): playing silently", SDL_GetError());
            _silentClock = repeatEvery(kBlockDuration, [&mixer] {
                std::array<float, kBlockSamples> dropped{};
                mixer.mix(dropped);
            });
        }
    }

    ~RealTimeOutput() override {
        if (_device != 0) {
            SDL_CloseAudioDevice(_device);
        }
        if (_subsystemStarted) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

private:
    bool openDevice(Mixer& mixer) {
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = kChannels;
        format.samples = kBlockFrames;
        format.userdata = &mixer;
        format.callback = [](void* owner, Uint8* bytes, int byteCount) {
            static_cast<Mixer*>(owner)->mix({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
        };
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (_device != 0) {
            SDL_PauseAudioDevice(_device, 0);
        }
        return _device != 0;
    }

    std::jthread _streaming;
    bool _subsystemStarted;
    SDL_AudioDeviceID _device = 0;
    std::jthread _silentClock;
};

class PulledOutput final : public Output {
public:
    explicit PulledOutput(Mixer& mixer) : _mixer(&mixer) { manualMixer = _mixer; }
    ~PulledOutput() override {
        if (manualMixer == _mixer) {
            manualMixer = nullptr;
        }
    }

private:
    Mixer* _mixer;
};

}  // namespace

std::unique_ptr<Output> Output::open(Mixer& mixer) {
    if (outputIsManual) {
        return std::make_unique<PulledOutput>(mixer);
    }
    return std::make_unique<RealTimeOutput>(mixer);
}

ManualOutput::ManualOutput() {
    outputIsManual = true;
}

ManualOutput::~ManualOutput() {
    outputIsManual = false;
}

std::vector<float> ManualOutput::pull(int frameCount) {
    std::vector<float> samples(static_cast<std::size_t>(frameCount) * kChannels);
    for (std::span<float> rest = samples; manualMixer != nullptr && !rest.empty();) {
        const std::size_t count = std::min(rest.size(), kBlockSamples);
        manualMixer->refillStreams();
        manualMixer->mix(rest.first(count));
        rest = rest.subspan(count);
    }
    return samples;
}

std::vector<float> ManualOutput::advance(double seconds) {
    _owedFrames += seconds * kSampleRate;
    const auto frameCount = static_cast<int>(_owedFrames);
    _owedFrames -= frameCount;
    return pull(frameCount);
}

}  // namespace audio
