// Wave output, as the platform's multimedia calls have it: open a device for a PCM format, hand it
// buffers (prepared wave headers) that it plays in order and returns one by one as done, pause,
// restart, reset (stop and return every buffer) and close.
//
// The sound itself goes to a sound driver. Without one, the window system records what the
// device plays, in the time the clock gives (the virtual clock in tests), so that a program's
// sound can be checked like its screen; the presenter connects the desktop's audio.
//
// Done buffers are reported on the GUI thread: the window system looks at the devices on a timer
// of its own while any buffer is queued, marks the played buffers WHDR_DONE and posts MM_WOM_DONE
// to the callback window (CALLBACK_WINDOW) or calls the callback function (CALLBACK_FUNCTION) from
// that timer. MM_WOM_OPEN and MM_WOM_CLOSE are posted to a window, and a function gets them inside
// waveOutOpen and waveOutClose.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

using MMRESULT = UINT;
struct HWAVEOUT__;
using HWAVEOUT = HWAVEOUT__*;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;
constexpr MMRESULT WAVERR_BADFORMAT = 32;
constexpr MMRESULT WAVERR_STILLPLAYING = 33;
constexpr MMRESULT WAVERR_UNPREPARED = 34;

constexpr UINT WAVE_MAPPER = UINT(-1);
constexpr WORD WAVE_FORMAT_PCM = 1;

// waveOutOpen flags.
constexpr DWORD CALLBACK_NULL = 0x00000000;
constexpr DWORD CALLBACK_WINDOW = 0x00010000;
constexpr DWORD CALLBACK_FUNCTION = 0x00030000;
constexpr DWORD CALLBACK_TYPEMASK = 0x00070000;
constexpr DWORD WAVE_FORMAT_QUERY = 0x00000001;

// Messages to the callback: wParam (or dwParam1 of a function) is the device's handle for a
// window, lParam the wave header of MM_WOM_DONE.
constexpr UINT MM_WOM_OPEN = 0x3BB;
constexpr UINT MM_WOM_CLOSE = 0x3BC;
constexpr UINT MM_WOM_DONE = 0x3BD;
// The same messages under the names a callback function receives.
constexpr UINT WOM_OPEN = MM_WOM_OPEN;
constexpr UINT WOM_CLOSE = MM_WOM_CLOSE;
constexpr UINT WOM_DONE = MM_WOM_DONE;

constexpr DWORD WHDR_DONE = 0x00000001;
constexpr DWORD WHDR_PREPARED = 0x00000002;
constexpr DWORD WHDR_INQUEUE = 0x00000010;

struct WAVEFORMATEX
{
    WORD wFormatTag = 0;
    WORD nChannels = 0;
    DWORD nSamplesPerSec = 0;
    DWORD nAvgBytesPerSec = 0;
    WORD nBlockAlign = 0;
    WORD wBitsPerSample = 0;
    WORD cbSize = 0;
};

struct WAVEHDR
{
    char* lpData = nullptr;
    DWORD dwBufferLength = 0;
    DWORD dwBytesRecorded = 0;
    uintptr_t dwUser = 0;
    DWORD dwFlags = 0;
    DWORD dwLoops = 0;
    WAVEHDR* lpNext = nullptr;
    uintptr_t reserved = 0;
};

constexpr UINT TIME_MS = 0x0001;
constexpr UINT TIME_SAMPLES = 0x0002;
constexpr UINT TIME_BYTES = 0x0004;
struct MMTIME
{
    UINT wType = TIME_BYTES;
    union {
        DWORD ms;
        DWORD sample;
        DWORD cb;
    } u{};
};

using WAVEOUTPROC = void (*)(HWAVEOUT Device, UINT Msg, uintptr_t Instance, uintptr_t Param1,
                             uintptr_t Param2);

UINT waveOutGetNumDevs();
// Callback is an HWND for CALLBACK_WINDOW, a WAVEOUTPROC for CALLBACK_FUNCTION. With
// WAVE_FORMAT_QUERY only the format is checked and Device may be nullptr.
MMRESULT waveOutOpen(HWAVEOUT* Device, UINT DeviceId, const WAVEFORMATEX* Format, uintptr_t Callback,
                     uintptr_t Instance, DWORD Flags);
// WAVERR_STILLPLAYING while buffers are queued: reset first.
MMRESULT waveOutClose(HWAVEOUT Device);
MMRESULT waveOutPrepareHeader(HWAVEOUT Device, WAVEHDR* Header, UINT Size);
MMRESULT waveOutUnprepareHeader(HWAVEOUT Device, WAVEHDR* Header, UINT Size);
MMRESULT waveOutWrite(HWAVEOUT Device, WAVEHDR* Header, UINT Size);
MMRESULT waveOutPause(HWAVEOUT Device);
MMRESULT waveOutRestart(HWAVEOUT Device);
// Stops at once, returns every queued buffer as done and sets the position back to 0.
MMRESULT waveOutReset(HWAVEOUT Device);
// What the device has played since it was opened or reset, in the unit Time->wType asks for.
MMRESULT waveOutGetPosition(HWAVEOUT Device, MMTIME* Time, UINT Size);
MMRESULT waveOutGetErrorText(MMRESULT Error, char* Text, UINT Size);
std::string ZQWaveOutErrorText(MMRESULT Error);

// ---- Sound drivers ---------------------------------------------------------------------------
// One stream of PCM data to a sound device, in the format it was opened with. A driver may play on
// a thread of its own; the window system calls these on the GUI thread only.
class IZQSoundStream
{
public:
    virtual ~IZQSoundStream() = default;
    virtual void Queue(const uint8_t* Data, size_t Size) = 0;
    // The bytes queued that the device has not played yet.
    virtual size_t QueuedBytes() = 0;
    virtual void SetPaused(bool Paused) = 0;
    // Drops what is queued and not played.
    virtual void Clear() = 0;
};

class IZQSoundDriver
{
public:
    virtual UINT DeviceCount() = 0;
    // A stream for the (checked) PCM format, or an error code (MMSYSERR_NODRIVER, WAVERR_BADFORMAT).
    virtual MMRESULT Open(const WAVEFORMATEX& Format, std::unique_ptr<IZQSoundStream>& Stream) = 0;

protected:
    ~IZQSoundDriver() = default;
};

// The driver new devices open on; nullptr: the recorder. Devices open already keep theirs.
void ZQSetSoundDriver(IZQSoundDriver* Driver);

// What the recorder's devices played: one recording per device opened since the last reset of the
// window system, in the order they were opened.
struct TZQSoundRecording
{
    WAVEFORMATEX Format;
    std::vector<uint8_t> Played; // the bytes played, in order
    bool Closed = false;
};
const std::vector<TZQSoundRecording>& ZQSoundRecordings();
// Closes every device without callbacks and forgets the recordings (part of the window system's
// reset).
void ZQResetSound();
