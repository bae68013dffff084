#include "platform/sdl/SdlSound.h"

#include <SDL.h>

#include <cstdio>

namespace {
bool AudioStarted()
{
    static int state = -1; // -1 unknown, 0 failed, 1 running
    if (state < 0) {
        state = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? 1 : 0;
        if (!state)
            std::fprintf(stderr, "zq presenter: no sound: %s\n", SDL_GetError());
    }
    return state == 1;
}

// A buffer is done when SDL has taken the last of it from the queue; the device still has up to
// one device buffer to play then, so the buffers are short: the power of two at or above 20 ms.
Uint16 DeviceBufferFrames(DWORD Rate)
{
    Uint16 frames = 64;
    while (frames < 8192 && frames < Rate / 50)
        frames = Uint16(frames * 2);
    return frames;
}

class TSdlSoundStream : public IZQSoundStream
{
public:
    explicit TSdlSoundStream(SDL_AudioDeviceID Device) : FDevice(Device) {}
    ~TSdlSoundStream() override { SDL_CloseAudioDevice(FDevice); }
    void Queue(const uint8_t* Data, size_t Size) override
    {
        // SDL takes at most 4 GiB a call; a wave buffer never holds more.
        if (SDL_QueueAudio(FDevice, Data, Uint32(Size)) != 0)
            std::fprintf(stderr, "zq presenter: sound lost: %s\n", SDL_GetError());
    }
    size_t QueuedBytes() override { return SDL_GetQueuedAudioSize(FDevice); }
    void SetPaused(bool Paused) override { SDL_PauseAudioDevice(FDevice, Paused ? 1 : 0); }
    void Clear() override { SDL_ClearQueuedAudio(FDevice); }

private:
    SDL_AudioDeviceID FDevice;
};

class TSdlSoundDriver : public IZQSoundDriver
{
public:
    UINT DeviceCount() override
    {
        if (!AudioStarted())
            return 0;
        // -1: SDL cannot list the devices, but the default one may still open.
        int n = SDL_GetNumAudioDevices(0);
        return n > 0 ? UINT(n) : 1;
    }
    MMRESULT Open(const WAVEFORMATEX& Format, std::unique_ptr<IZQSoundStream>& Stream) override
    {
        if (!AudioStarted())
            return MMSYSERR_NODRIVER;
        SDL_AudioSpec want{};
        want.freq = int(Format.nSamplesPerSec);
        want.format = Format.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        want.channels = Uint8(Format.nChannels);
        want.samples = DeviceBufferFrames(Format.nSamplesPerSec);
        want.callback = nullptr; // fed through the queue
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to what the device plays, so the queue takes the
        // file's own format.
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device) {
            std::fprintf(stderr, "zq presenter: cannot open a sound device: %s\n", SDL_GetError());
            return MMSYSERR_NODRIVER;
        }
        SDL_PauseAudioDevice(device, 0);
        Stream = std::make_unique<TSdlSoundStream>(device);
        return MMSYSERR_NOERROR;
    }
};
} // namespace

IZQSoundDriver& ZQSdlSoundDriver()
{
    static TSdlSoundDriver d;
    return d;
}
