// The wave output devices: their buffers, the timer that returns played buffers, and callbacks.
#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

#include "platform/win/MMSystem.h"
#include "platform/win/SoundRecorder.h"
#include "platform/win/Window.h"

// Plays wave buffers through a sound stream and hands them back to their owner. A device must be
// open and a header prepared before waveOutWrite queues it; the write records the byte count at
// which the buffer ends. While something is queued, a shared timer polls the streams, marks
// finished headers done and reports them by posted message or direct call. Handles are looked up
// in one static set of open devices, so a closed handle is refused. Callbacks may re-enter this
// code, which is why state is updated before they run.
struct HWAVEOUT__
{
    WAVEFORMATEX Format;
    std::unique_ptr<IZQSoundStream> Stream;
    DWORD CallbackType = CALLBACK_NULL;
    uintptr_t Callback = 0;
    uintptr_t Instance = 0;
    // Queued buffers with the byte offset (since open or reset) at which each ends.
    struct TQueued
    {
        WAVEHDR* Header;
        // With nBlockAlign 4, a first buffer of 1003 bytes ends at 1000 and a second of 1000 bytes
        // ends at 2000. Ends never decrease along the queue, so looking at the front is enough.
        uint64_t End;
    };
    std::deque<TQueued> Queue;
    uint64_t Written = 0; // bytes handed to the stream since open or reset
    bool Paused = false;
};

namespace {
// How often the window system looks for played buffers while any is queued.
constexpr UINT PollMs = 10;

struct TSound
{
    // Borrowed: nothing here deletes it, so it must outlive its use. nullptr selects the sound
    // recorder, and ZQResetSound leaves the choice in place.
    IZQSoundDriver* Driver = nullptr;
    std::set<HWAVEOUT> Devices;
    UINT_PTR Timer = 0;
};

TSound& Sound()
{
    static TSound s;
    return s;
}

// Compares the handle's value with the open ones and doesn't read through it, so a handle that was
// already deleted can be tested too.
bool Valid(HWAVEOUT Device)
{
    return Device && Sound().Devices.count(Device);
}

IZQSoundDriver& Driver()
{
    return Sound().Driver ? *Sound().Driver : ZQSoundRecorder();
}

// Rejecting a zero sample rate and tying nBlockAlign to the other fields also protects the
// divisions in waveOutWrite and waveOutGetPosition. For example, 16-bit stereo must have
// nBlockAlign 2 * 16 / 8 = 4.
MMRESULT CheckFormat(const WAVEFORMATEX* F)
{
    if (!F)
        return MMSYSERR_INVALPARAM;
    if (F->wFormatTag != WAVE_FORMAT_PCM || F->nChannels < 1 || F->nChannels > 8 ||
        (F->wBitsPerSample != 8 && F->wBitsPerSample != 16) || F->nSamplesPerSec == 0 ||
        F->nBlockAlign != F->nChannels * F->wBitsPerSample / 8)
        return WAVERR_BADFORMAT;
    return MMSYSERR_NOERROR;
}

// A window gets a posted message, so the header must still exist when that message is handled. A
// function is called at once, inside the caller, and may change the device list before this
// returns.
void Notify(HWAVEOUT Device, UINT Msg, WAVEHDR* Header)
{
    if (Device->CallbackType == CALLBACK_WINDOW)
        PostMessage(reinterpret_cast<HWND>(Device->Callback), Msg, reinterpret_cast<WPARAM>(Device),
                    reinterpret_cast<LPARAM>(Header));
    else if (Device->CallbackType == CALLBACK_FUNCTION)
        reinterpret_cast<WAVEOUTPROC>(Device->Callback)(Device, Msg, Device->Instance,
                                                        reinterpret_cast<uintptr_t>(Header), 0);
}

void MarkDone(WAVEHDR* Header)
{
    Header->dwFlags = (Header->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
}

// Declared early because Poll calls it, while its own definition follows the TimerProc it starts.
void UpdateTimer();

// Returns the buffers the devices have played. A callback function may close or reset any device,
// so every buffer is marked first and the callbacks run after, each only while its device is open.
void Poll()
{
    struct TDone
    {
        HWAVEOUT Device;
        WAVEHDR* Header;
    };
    std::vector<TDone> done;
    for (HWAVEOUT d : Sound().Devices) {
        // With 3000 bytes written and 1200 still in the stream, 1800 have played: a buffer ending
        // at 1000 is returned and one ending at 2000 waits.
        uint64_t played = d->Written - d->Stream->QueuedBytes();
        while (!d->Queue.empty() && d->Queue.front().End <= played) {
            MarkDone(d->Queue.front().Header);
            done.push_back({d, d->Queue.front().Header});
            d->Queue.pop_front();
        }
    }
    for (const TDone& t : done)
        if (Valid(t.Device))
            Notify(t.Device, MM_WOM_DONE, t.Header);
    // Runs after the callbacks, so a buffer they queued keeps the timer going and an emptied queue
    // stops it.
    UpdateTimer();
}

void TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    Poll();
}

// Call this after a change to a queue or to the device set. It starts the timer only when none
// runs, so several busy devices share one.
void UpdateTimer()
{
    bool pending = std::any_of(Sound().Devices.begin(), Sound().Devices.end(),
                               [](HWAVEOUT d) { return !d->Queue.empty(); });
    if (pending && !Sound().Timer)
        Sound().Timer = SetTimer(nullptr, 0, PollMs, TimerProc);
    else if (!pending && Sound().Timer) {
        KillTimer(nullptr, Sound().Timer);
        Sound().Timer = 0;
    }
}
} // namespace

UINT waveOutGetNumDevs()
{
    return Driver().DeviceCount();
}

MMRESULT waveOutOpen(HWAVEOUT* Device, UINT DeviceId, const WAVEFORMATEX* Format, uintptr_t Callback,
                     uintptr_t Instance, DWORD Flags)
{
    if (MMRESULT r = CheckFormat(Format))
        return r;
    DWORD type = Flags & CALLBACK_TYPEMASK;
    if (type != CALLBACK_NULL && type != CALLBACK_WINDOW && type != CALLBACK_FUNCTION)
        return MMSYSERR_INVALFLAG;
    if (DeviceId != WAVE_MAPPER && DeviceId >= Driver().DeviceCount())
        return MMSYSERR_BADDEVICEID;
    // A query ends here, before the check of the Device pointer, so a caller that only asks about
    // a format may pass nullptr for it.
    if (Flags & WAVE_FORMAT_QUERY)
        return MMSYSERR_NOERROR;
    if (!Device || (type != CALLBACK_NULL && !Callback))
        return MMSYSERR_INVALPARAM;
    std::unique_ptr<IZQSoundStream> stream;
    if (MMRESULT r = Driver().Open(*Format, stream))
        return r;
    if (!stream)
        return MMSYSERR_NODRIVER;
    auto* d = new HWAVEOUT__;
    d->Format = *Format;
    d->Stream = std::move(stream);
    d->CallbackType = type;
    d->Callback = Callback;
    d->Instance = Instance;
    // Registered before the open notification, so a callback function can already use the handle
    // it receives.
    Sound().Devices.insert(d);
    *Device = d;
    Notify(d, MM_WOM_OPEN, nullptr);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT Device)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    if (!Device->Queue.empty())
        return WAVERR_STILLPLAYING;
    // Leaving the set first makes the handle invalid for calls from the close callback. The object
    // itself must last until Notify has read its callback fields.
    Sound().Devices.erase(Device);
    UpdateTimer();
    Notify(Device, MM_WOM_CLOSE, nullptr);
    delete Device;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT Device, WAVEHDR* Header, UINT Size)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    // A header without data is accepted as long as its length is zero.
    if (!Header || Size < sizeof(WAVEHDR) || (!Header->lpData && Header->dwBufferLength))
        return MMSYSERR_INVALPARAM;
    if (Header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    Header->dwFlags = (Header->dwFlags & ~WHDR_DONE) | WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT Device, WAVEHDR* Header, UINT Size)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    if (!Header || Size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    if (Header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    Header->dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT Device, WAVEHDR* Header, UINT Size)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    if (!Header || Size < sizeof(WAVEHDR))
        return MMSYSERR_INVALPARAM;
    if (!(Header->dwFlags & WHDR_PREPARED))
        return WAVERR_UNPREPARED;
    if (Header->dwFlags & WHDR_INQUEUE)
        return WAVERR_STILLPLAYING;
    // Only whole frames reach the device.
    DWORD length = Header->dwBufferLength - Header->dwBufferLength % Device->Format.nBlockAlign;
    Header->dwFlags = (Header->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
    // An empty buffer skips the stream but still joins the queue. Its end equals the previous
    // buffer's end, so it is returned in the same poll as that one.
    if (length)
        Device->Stream->Queue(reinterpret_cast<const uint8_t*>(Header->lpData), length);
    Device->Written += length;
    Device->Queue.push_back({Header, Device->Written});
    UpdateTimer();
    return MMSYSERR_NOERROR;
}

// The queue is left alone, so waiting buffers keep the poll timer running during the pause.
MMRESULT waveOutPause(HWAVEOUT Device)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    Device->Paused = true;
    Device->Stream->SetPaused(true);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutRestart(HWAVEOUT Device)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    Device->Paused = false;
    Device->Stream->SetPaused(false);
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT Device)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    Device->Stream->Clear();
    std::deque<HWAVEOUT__::TQueued> returned;
    // The queue is emptied before callbacks run, so buffers written by a callback go into a fresh
    // queue counted from zero and are not mixed with the returned ones.
    returned.swap(Device->Queue);
    Device->Written = 0;
    UpdateTimer();
    for (const auto& q : returned)
        MarkDone(q.Header);
    // A callback function may close the device: stop when it is gone.
    for (const auto& q : returned) {
        if (!Valid(Device))
            break;
        Notify(Device, MM_WOM_DONE, q.Header);
    }
    return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT Device, MMTIME* Time, UINT Size)
{
    if (!Valid(Device))
        return MMSYSERR_INVALHANDLE;
    if (!Time || Size < sizeof(MMTIME))
        return MMSYSERR_INVALPARAM;
    uint64_t bytes = Device->Written - Device->Stream->QueuedBytes();
    const WAVEFORMATEX& f = Device->Format;
    switch (Time->wType) {
    case TIME_SAMPLES: Time->u.sample = DWORD(bytes / f.nBlockAlign); break;
    // Multiplying before dividing keeps fractions of a second: 88200 bytes at 4 bytes a frame and
    // 44100 Hz are 22050 frames, or 500 ms. The product is formed in 64 bits.
    case TIME_MS: Time->u.ms = DWORD(bytes / f.nBlockAlign * 1000 / f.nSamplesPerSec); break;
    // Other requested types are answered in bytes and wType is changed to say so; callers must
    // read it back before choosing a union member.
    default: Time->wType = TIME_BYTES; Time->u.cb = DWORD(bytes);
    }
    return MMSYSERR_NOERROR;
}

std::string ZQWaveOutErrorText(MMRESULT Error)
{
    switch (Error) {
    case MMSYSERR_NOERROR: return "The command completed successfully.";
    case MMSYSERR_BADDEVICEID: return "There is no sound output device with that number.";
    case MMSYSERR_INVALHANDLE: return "The sound device handle is not valid.";
    case MMSYSERR_NODRIVER: return "There is no sound output device.";
    case MMSYSERR_NOMEM: return "There is not enough memory for the sound device.";
    case MMSYSERR_INVALFLAG: return "An invalid flag was passed to the sound device.";
    case MMSYSERR_INVALPARAM: return "An invalid parameter was passed to the sound device.";
    case WAVERR_BADFORMAT: return "The sound device cannot play this wave format.";
    case WAVERR_STILLPLAYING: return "The sound device is still playing buffers.";
    case WAVERR_UNPREPARED: return "The wave header was not prepared.";
    default: return "The sound device reported an error.";
    }
}

MMRESULT waveOutGetErrorText(MMRESULT Error, char* Text, UINT Size)
{
    if (!Text || Size == 0)
        return MMSYSERR_INVALPARAM;
    std::string s = ZQWaveOutErrorText(Error);
    // Size includes the terminator: with Size 5, four characters are copied and the fifth byte
    // becomes zero. Longer texts are cut without an error.
    size_t n = std::min<size_t>(s.size(), Size - 1);
    std::memcpy(Text, s.data(), n);
    Text[n] = 0;
    return MMSYSERR_NOERROR;
}

void ZQSetSoundDriver(IZQSoundDriver* Value)
{
    Sound().Driver = Value;
}

// Closes devices without notifying their owners; the handles are invalid afterwards. Clearing the
// timer id lets the next write start a new timer.
void ZQResetSound()
{
    for (HWAVEOUT d : Sound().Devices)
        delete d;
    Sound().Devices.clear();
    if (Sound().Timer)
        KillTimer(nullptr, Sound().Timer);
    Sound().Timer = 0;
    ZQResetSoundRecorder();
}
