/*
 * Drives a mixer in one of two ways, chosen when the mixer opens its output. Normally an SDL
 * device's callback pulls the samples while a repeating thread refills the streams; if no device
 * opens, a second repeating thread mixes into a buffer that is thrown away, so that positions
 * still advance. While a `ManualOutput` lives, a new mixer merely registers itself, and `pull`
 * does both jobs on the caller's thread.
 */
#include "audio/Output.h"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <thread>

#include "audio/Mixer.h"
#include "base/Log.h"
#include "base/Stalls.h"

namespace audio {
namespace {

using namespace std::chrono_literals;

// 512 frames at 44,100 a second last about 11.6 ms.
constexpr auto kBlockDuration = std::chrono::nanoseconds(1s) * kBlockFrames / kSampleRate;
constexpr std::size_t kBlockSamples = std::size_t{kBlockFrames} * kChannels;

bool outputIsManual = false;
Mixer* manualMixer = nullptr;

/// Runs a task at a steady rate, catching up after a delay, and at once when woken, until it is destroyed.
class RepeatingThread {
public:
    RepeatingThread(std::chrono::nanoseconds interval, std::function<void()> task)
        : _thread([this, interval, task = std::move(task)](const std::stop_token& stop) {
              std::unique_lock lock(_mutex);
              for (auto due = std::chrono::steady_clock::now() + interval;;) {
                  // Returns the predicate's value: true after a wake, false when the time is up or
                  // a stop is requested without one.
                  const bool woken = _sleeper.wait_until(lock, stop, due, [this] { return _woken; });
                  if (stop.stop_requested()) {
                      return;
                  }
                  _woken = false;
                  if (!woken) {
                      // Moves on from the time that was due, not from now, so missed rounds are
                      // made up. A wake leaves the schedule as it is.
                      due += interval;
                  }
                  lock.unlock();
                  // A wake that comes during the task finds the lock free and leaves `_woken` set,
                  // so the task runs again at once.
                  task();
                  lock.lock();
              }
          }) {}

    /// The lock is held only while the thread decides whether to sleep, never while the task runs, so that waking it
    /// takes no longer than setting a flag.
    void wake() {
        {
            // Set under the lock, so that it cannot fall between the thread's check of the flag
            // and its sleep and go unnoticed.
            const auto lock = base::takeSharedLock(_mutex);
            _woken = true;
        }
        _sleeper.notify_one();
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _sleeper;
    bool _woken = false;
    /// Last, because it uses everything above.
    std::jthread _thread;
};

class RealTimeOutput final : public Output {
public:
    RealTimeOutput(Mixer& mixer, std::chrono::nanoseconds refillInterval)
        : _streaming(refillInterval, [&mixer] { mixer.refillStreams(); }),
          _subsystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (!_subsystemStarted || !openDevice(mixer)) {
            base::log("no audio device (%s): playing silently", SDL_GetError());
            _silentClock = std::make_unique<RepeatingThread>(kBlockDuration, [&mixer] {
                std::array<float, kBlockSamples> dropped{};
                mixer.mix(dropped);
            });
        }
    }

    ~RealTimeOutput() override {
        // The device is closed before the members are destroyed, as its callback uses this object.
        // Closing waits for a running callback to end.
        if (_device != 0) {
            SDL_CloseAudioDevice(_device);
        }
        if (_subsystemStarted) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void wakeStreaming() override { _streaming.wake(); }

private:
    bool openDevice(Mixer& mixer) {
        _mixer = &mixer;
        SDL_AudioSpec format{};
        format.freq = kSampleRate;
        format.format = AUDIO_F32SYS;
        format.channels = kChannels;
        format.samples = kBlockFrames;
        format.userdata = this;
        // SDL takes a plain function pointer, so the lambda captures nothing and finds the object
        // through `userdata`.
        format.callback = [](void* owner, Uint8* bytes, int byteCount) {
            auto& output = *static_cast<RealTimeOutput*>(owner);
            output._mixer->mix({reinterpret_cast<float*>(bytes), byteCount / sizeof(float)});
        };
        // With no changes allowed, SDL converts to the device's own format, and the callback can
        // rely on floats, two channels and the asked rate.
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (_device != 0) {
            // SDL opens a device paused; this starts the callbacks.
            SDL_PauseAudioDevice(_device, 0);
        }
        return _device != 0;
    }

    RepeatingThread _streaming;
    bool _subsystemStarted;
    Mixer* _mixer = nullptr;
    SDL_AudioDeviceID _device = 0;
    std::unique_ptr<RepeatingThread> _silentClock;
};

class PulledOutput final : public Output {
public:
    explicit PulledOutput(Mixer& mixer) : _mixer(&mixer) { manualMixer = _mixer; }
    ~PulledOutput() override {
        // A newer mixer may have taken the place since, and must keep it when an older one goes.
        if (manualMixer == _mixer) {
            manualMixer = nullptr;
        }
    }

private:
    Mixer* _mixer;
};

}  // namespace

std::unique_ptr<Output> Output::open(Mixer& mixer, std::chrono::nanoseconds refillInterval) {
    if (outputIsManual) {
        return std::make_unique<PulledOutput>(mixer);
    }
    return std::make_unique<RealTimeOutput>(mixer, refillInterval);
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
        // Refilled before each block, so that streams do not run dry during a long pull.
        manualMixer->refillStreams();
        manualMixer->mix(rest.first(count));
        rest = rest.subspan(count);
    }
    return samples;
}

std::vector<float> ManualOutput::advance(double seconds) {
    // At 0.0001 seconds a call, 4.41 frames are owed each time: the first two calls pull 4 and the
    // third pulls 5, since the rest has grown to 0.82 by then.
    _owedFrames += seconds * kSampleRate;
    const auto frameCount = static_cast<int>(_owedFrames);
    _owedFrames -= frameCount;
    return pull(frameCount);
}

}  // namespace audio
