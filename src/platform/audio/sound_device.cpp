#include "platform/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/audio/synth.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_memory.h"

namespace brawnik {
namespace {

// While it lives, what the process writes to its standard error goes nowhere. The sound libraries write several lines
// there of their own when they find no device; the game says so in one. Whoever asks the library for its log, with
// ALSOFT_LOGLEVEL, still sees everything.
class QuietStandardError {
 public:
  QuietStandardError() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// A voice is synthesised about half a second ahead, which outlasts a slow frame even at a raised pitch.
constexpr int kSliceSamples = 2048;
constexpr int kSlicesAhead = 12;

class StreamedVoice : public Voice {
 public:
  StreamedVoice(std::shared_ptr<SoundDevice> device, ALuint source, const SharedClip& clip)
      : device_(std::move(device)), source_(source), synth_(clip) {}

  ~StreamedVoice() override {
    alSourceStop(source_);
    DropPlayedSlices();
    alDeleteSources(1, &source_);
  }

  void Advance(float, float volume, float pitch) override {
    alSourcef(source_, AL_GAIN, volume);
    alSourcef(source_, AL_PITCH, pitch);
    // Asked first: a source that runs dry during this call must not play its old slices again.
    const bool idle = Property(AL_SOURCE_STATE) != AL_PLAYING;
    DropPlayedSlices();
    while (queued_ < kSlicesAhead && !synth_.Ended()) QueueSlice();
    if (idle && queued_ > 0) alSourcePlay(source_);
  }

  bool Playing() const override { return queued_ > 0 || !synth_.Ended(); }

 private:
  ALint Property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
  }

  void DropPlayedSlices() {
    for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played, --queued_) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      alDeleteBuffers(1, &buffer);
    }
  }

  void QueueSlice() {
    std::vector<std::int16_t> samples;
    samples.reserve(2 * kSliceSamples);
    for (const Vec2& sample : synth_.Next(kSliceSamples)) {
      for (const float side : {sample.x, sample.y}) samples.push_back(Saturate<std::int16_t>(side * 32767));
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), std::span{samples}.size_bytes(), Synth::kSampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    ++queued_;
  }

  std::shared_ptr<SoundDevice> device_;
  ALuint source_;
  Synth synth_;
  int queued_ = 0;
};

class OpenAlDevice : public SoundDevice, public std::enable_shared_from_this<OpenAlDevice> {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
  }

  ~OpenAlDevice() override {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  std::unique_ptr<Voice> NewVoice(const SharedClip& clip) override {
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return std::make_unique<StreamedVoice>(shared_from_this(), source, clip);
  }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

// Making a context, the library clears about 7.5 MB for its voices, of which the few dozen sounds that the game plays
// at once touch little again. The pages that hold only zeros go back to the system. The device is paused meanwhile,
// so that its mixer, the one thread that could write to them, is stopped.
ALCcontext* NewContext(ALCdevice* device) {
  constexpr ALCint kWithoutEffects[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  const auto pause = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device, "alcDevicePauseSOFT"));
  const auto resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device, "alcDeviceResumeSOFT"));
  if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device") || !pause || !resume) {
    return alcCreateContext(device, kWithoutEffects);
  }
  pause(device);
  const MemoryMap before;
  ALCcontext* const context = alcCreateContext(device, kWithoutEffects);
  before.ReturnZeroPagesOfNewBlocks();
  resume(device);
  return context;
}

}  // namespace

std::shared_ptr<SoundDevice> OpenSoundDevice() {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  {
    const QuietStandardError quiet;
    device = alcOpenDevice(nullptr);
    context = device ? NewContext(device) : nullptr;
  }
  if (context) return std::make_shared<OpenAlDevice>(device, context);
  if (device) alcCloseDevice(device);
  Log::Notice("No sound device could be opened: the game runs silent");
  return nullptr;
}

}  // namespace brawnik
