#include "platform/win/SoundRecorder.h"

#include <algorithm>
#include <deque>

#include "platform/win/Window.h"

namespace {
// A stream finds its recording by index: the list grows as more devices open.
std::vector<TZQSoundRecording>& Recordings()
{
    static std::vector<TZQSoundRecording> r;
    return r;
}
// Bumped by a reset, so that a stream left over from before records nothing into the new list.
unsigned& Generation()
{
    static unsigned g = 0;
    return g;
}

// Plays at the format's rate while it is not paused and has data: every query first moves the
// played position on by the time that passed, in whole frames.
class TRecordingStream : public IZQSoundStream
{
public:
    TRecordingStream(const WAVEFORMATEX& Format, size_t Index)
        : FFormat(Format), FIndex(Index), FGeneration(Generation()), FLastTick(GetTickCount())
    {
    }
    ~TRecordingStream() override
    {
        if (TZQSoundRecording* r = Recording())
            r->Closed = true;
    }
    void Queue(const uint8_t* Data, size_t Size) override
    {
        Advance();
        FQueued.insert(FQueued.end(), Data, Data + Size);
    }
    size_t QueuedBytes() override
    {
        Advance();
        return FQueued.size();
    }
    void SetPaused(bool Paused) override
    {
        Advance();
        FPaused = Paused;
    }
    void Clear() override
    {
        Advance();
        FQueued.clear();
        FCarry = 0;
    }

private:
    TZQSoundRecording* Recording()
    {
        return FGeneration == Generation() && FIndex < Recordings().size() ? &Recordings()[FIndex] : nullptr;
    }
    void Advance()
    {
        DWORD now = GetTickCount();
        uint64_t elapsed = now - FLastTick;
        FLastTick = now;
        if (FPaused || FQueued.empty())
            return;
        // Frames due: elapsed ms times the rate, with the fraction of a frame carried to the next.
        uint64_t scaled = elapsed * FFormat.nSamplesPerSec + FCarry;
        uint64_t frames = scaled / 1000;
        FCarry = scaled % 1000;
        size_t bytes = size_t(std::min<uint64_t>(frames * FFormat.nBlockAlign, FQueued.size()));
        if (bytes == FQueued.size())
            FCarry = 0;
        if (TZQSoundRecording* r = Recording())
            r->Played.insert(r->Played.end(), FQueued.begin(), FQueued.begin() + std::ptrdiff_t(bytes));
        FQueued.erase(FQueued.begin(), FQueued.begin() + std::ptrdiff_t(bytes));
    }

    WAVEFORMATEX FFormat;
    size_t FIndex;
    unsigned FGeneration;
    DWORD FLastTick;
    uint64_t FCarry = 0;
    bool FPaused = false;
    std::deque<uint8_t> FQueued;
};

class TRecorder : public IZQSoundDriver
{
public:
    UINT DeviceCount() override { return 1; }
    MMRESULT Open(const WAVEFORMATEX& Format, std::unique_ptr<IZQSoundStream>& Stream) override
    {
        Recordings().push_back(TZQSoundRecording{Format, {}, false});
        Stream = std::make_unique<TRecordingStream>(Format, Recordings().size() - 1);
        return MMSYSERR_NOERROR;
    }
};
} // namespace

IZQSoundDriver& ZQSoundRecorder()
{
    static TRecorder r;
    return r;
}

void ZQResetSoundRecorder()
{
    Recordings().clear();
    ++Generation();
}

const std::vector<TZQSoundRecording>& ZQSoundRecordings()
{
    return Recordings();
}
