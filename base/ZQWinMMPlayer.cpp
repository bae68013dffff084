/*
 * Plays one wave file through the waveOut functions and draws the three buttons that control it.
 * Mouse and keyboard both end in Press, which calls Play, Pause or Stop, and these change FState
 * through SetState. FDevice is set only while a sound is loaded in the device, and the device
 * reads straight from FSound and FHeader, so both must stay untouched until CloseDevice is
 * through. Event handlers may free the player, so code that goes on after one asks a TFreedWatch
 * first.
 */
#include "base/ZQWinMMPlayer.h"

#include <algorithm>

#include "base/ZQCtlUtils.h"
#include "platform/vcl/ControlPublish.h"
#include "platform/win/Windows.h"

ZQ_IMPLEMENT_CLASS(TZQWinMMPlayer, TZQWinControl, [](TClassBuilder<TZQWinMMPlayer>& B) {
    using T = TZQWinMMPlayer;
    B.Str("About", &T::GetAbout, &T::SetAbout).NotStored();
    B.Str("FileName", &T::GetFileName, &T::SetFileName);
    B.Bool("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    B.Bool("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint).Default(true);
    B.Object("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    PublishTabbing(B, true);
    B.Event("OnStateChange", &T::OnStateChange);
    B.Event("OnDone", &T::OnDone);
    B.Event("OnEnter", &T::OnEnter);
    B.Event("OnExit", &T::OnExit);
})

namespace {
constexpr int ButtonWidth = 29;
constexpr int ButtonHeight = 25;
} // namespace

TZQWinMMPlayer::TZQWinMMPlayer(TComponent* AOwner) : TZQWinControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    style << csCaptureMouse << csOpaque;
    style >> csSetCaption >> csAcceptsControls;
    SetControlStyle(style);
    TControl::SetColor(clBtnFace);
    SetTabStop(true);
    // Three buttons side by side make 87 by 25 pixels.
    SetBounds(0, 0, 3 * ButtonWidth, ButtonHeight);
}

TZQWinMMPlayer::~TZQWinMMPlayer()
{
    // The device holds pointers to this object, its header and its samples, so it has to be closed
    // before they go.
    CloseDevice();
}

String TZQWinMMPlayer::GetAbout() const
{
    return ZQAboutText();
}

void TZQWinMMPlayer::SetFileName(const String& Value)
{
    if (FFileName == Value)
        return;
    // Stop fires OnStateChange, whose handler may free the player; the new name is then dropped.
    // The new file is not opened before the next Play.
    if (FState != psStopped) {
        TFreedWatch watch(this);
        Stop();
        if (watch.Freed())
            return;
    }
    FFileName = Value;
    Invalidate();
}

void TZQWinMMPlayer::Play()
{
    if (FState == psPlaying)
        return;
    if (FState == psPaused) {
        waveOutRestart(FDevice);
        SetState(psPlaying);
        return;
    }
    // Loading and opening come before any member changes. If either throws, the state stays
    // psStopped and FSound still holds the sound before, which GetLength goes on reporting.
    TZQWaveSound sound = ZQLoadWaveFile(FFileName);
    HWAVEOUT device = nullptr;
    MMRESULT r = waveOutOpen(&device, WAVE_MAPPER, &sound.Format, reinterpret_cast<uintptr_t>(&WaveCallback),
                             reinterpret_cast<uintptr_t>(this), CALLBACK_FUNCTION);
    if (r != MMSYSERR_NOERROR)
        throw EZQException("Cannot play \"" + FFileName + "\": " + ZQWaveOutErrorText(r));
    // The sound moves into the member before its address goes into the header, since the device
    // plays from this buffer after Play has returned.
    FSound = std::move(sound);
    FDevice = device;
    FHeader = WAVEHDR{};
    FHeader.lpData = reinterpret_cast<char*>(FSound.Samples.data());
    FHeader.dwBufferLength = DWORD(FSound.Samples.size());
    waveOutPrepareHeader(FDevice, &FHeader, sizeof(FHeader));
    waveOutWrite(FDevice, &FHeader, sizeof(FHeader));
    SetState(psPlaying);
}

void TZQWinMMPlayer::Pause()
{
    // A second Pause resumes, through the paused branch of Play, which neither reads the file
    // again nor opens a device.
    if (FState == psPaused)
        return Play();
    if (FState != psPlaying)
        return;
    waveOutPause(FDevice);
    SetState(psPaused);
}

void TZQWinMMPlayer::Stop()
{
    if (FState == psStopped)
        return;
    // CloseDevice clears FDevice before the reset, so SoundDone turns the reset's report away and
    // OnDone does not fire for a stopped sound.
    CloseDevice();
    SetState(psStopped);
}

uint32_t TZQWinMMPlayer::GetPosition() const
{
    MMTIME t;
    t.wType = TIME_MS;
    if (!FDevice || waveOutGetPosition(FDevice, &t, sizeof(t)) != MMSYSERR_NOERROR)
        return 0;
    return t.u.ms;
}

void TZQWinMMPlayer::CloseDevice()
{
    // Forgotten first: the reset reports the buffer as done, which must not look like its end.
    HWAVEOUT device = FDevice;
    FDevice = nullptr;
    if (!device)
        return;
    // The order matters: the reset gives the buffer back, a buffer still queued cannot be
    // unprepared, and a device with queued buffers does not close. FState is left to the caller.
    waveOutReset(device);
    waveOutUnprepareHeader(device, &FHeader, sizeof(FHeader));
    waveOutClose(device);
}

void TZQWinMMPlayer::WaveCallback(HWAVEOUT Device, UINT Msg, uintptr_t Instance, uintptr_t, uintptr_t)
{
    // Instance is the player that Play gave to waveOutOpen. The open and close messages need no
    // answer.
    if (Msg == WOM_DONE)
        reinterpret_cast<TZQWinMMPlayer*>(Instance)->SoundDone(Device);
}

void TZQWinMMPlayer::SoundDone(HWAVEOUT Device)
{
    // A report from a device that is being closed, or was closed before, finds another FDevice and
    // is not an end of the sound.
    if (Device != FDevice)
        return;
    // The device is closed and the state is psStopped before OnDone runs, so its handler can call
    // Play at once to repeat the sound.
    CloseDevice();
    TFreedWatch watch(this);
    SetState(psStopped);
    if (!watch.Freed() && OnDone)
        OnDone(this);
}

void TZQWinMMPlayer::SetState(TZQPlayerState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    Invalidate();
    // The event comes last because its handler may free the player; no member may be touched after
    // it.
    if (OnStateChange)
        OnStateChange(this);
}

TRect TZQWinMMPlayer::ButtonRect(TZQPlayerButton Button) const
{
    int w = GetClientWidth(), h = GetClientHeight();
    // Multiplying before dividing leaves no gaps: a width of 100 gives edges at 0, 33, 66 and 100,
    // with the odd pixel in the last button.
    return Rect(int(Button) * w / 3, 0, (int(Button) + 1) * w / 3, h);
}

bool TZQWinMMPlayer::ButtonEnabled(TZQPlayerButton Button) const
{
    if (!GetEnabled())
        return false;
    switch (Button) {
    case pbPlay: return FState != psPlaying && (FState == psPaused || !FFileName.empty());
    // Pause stays enabled while paused, since pressing it again resumes.
    case pbPause:
    case pbStop: return FState != psStopped;
    }
    return false;
}

int TZQWinMMPlayer::ButtonAt(int X, int Y) const
{
    for (TZQPlayerButton b : {pbPlay, pbPause, pbStop}) {
        TRect r = ButtonRect(b);
        // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to
        // the right-hand button alone.
        if (PtInRect(&r, POINT{X, Y}))
            return b;
    }
    return -1;
}

void TZQWinMMPlayer::Press(TZQPlayerButton Button)
{
    // Checked again here because the state can change between the press and the release, for
    // instance when the sound ends in between.
    if (!ButtonEnabled(Button))
        return;
    switch (Button) {
    case pbPlay: Play(); break;
    case pbPause: Pause(); break;
    case pbStop: Stop(); break;
    }
}

void TZQWinMMPlayer::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this);
    if (Button == mbLeft && CanFocus() && !Focused()) {
        SetFocus(); // OnEnter may free the player
        if (watch.Freed())
            return;
    }
    TZQWinControl::MouseDown(Button, Shift, X, Y);
    if (watch.Freed() || Button != mbLeft)
        return;
    int b = ButtonAt(X, Y);
    if (b < 0 || !ButtonEnabled(TZQPlayerButton(b)))
        return;
    // The press is only noted here; the command runs in MouseUp if the release is over the same
    // button.
    FPressed = b;
    FPressedInside = true;
    FFocusedButton = TZQPlayerButton(b);
    Invalidate();
}

void TZQWinMMPlayer::MouseMove(TShiftState Shift, int X, int Y)
{
    TFreedWatch watch(this);
    TZQWinControl::MouseMove(Shift, X, Y);
    if (watch.Freed() || FPressed < 0)
        return;
    // Dragging off the button raises its face and dragging back sinks it again, while FPressed
    // keeps the button.
    bool inside = ButtonAt(X, Y) == FPressed;
    if (inside != FPressedInside) {
        FPressedInside = inside;
        Invalidate();
    }
}

void TZQWinMMPlayer::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    int pressed = -1;
    if (Button == mbLeft && FPressed >= 0) {
        if (ButtonAt(X, Y) == FPressed)
            pressed = FPressed;
        // Cleared before the inherited call, so that no press is left over whatever a handler
        // does; the local copy carries the button on to Press.
        FPressed = -1;
        Invalidate();
    }
    TFreedWatch watch(this);
    TZQWinControl::MouseUp(Button, Shift, X, Y);
    if (!watch.Freed() && pressed >= 0)
        Press(TZQPlayerButton(pressed)); // last: a state handler may free the player
}

void TZQWinMMPlayer::KeyDown(Word& Key, TShiftState Shift)
{
    TFreedWatch watch(this);
    // The inherited call goes first. A handler that sets Key to 0 there keeps the player from
    // acting on the key.
    TZQWinControl::KeyDown(Key, Shift);
    if (watch.Freed() || !Shift.Empty())
        return;
    if (Key == VK_LEFT || Key == VK_RIGHT) {
        int step = Key == VK_LEFT ? -1 : 1;
        // Disabled buttons are passed over, and with none left in that direction the focus stays.
        // While a sound plays, Right goes from Play to Pause, but Left from Pause finds Play
        // disabled and does not move.
        for (int b = int(FFocusedButton) + step; b >= pbPlay && b <= pbStop; b += step)
            if (ButtonEnabled(TZQPlayerButton(b))) {
                FFocusedButton = TZQPlayerButton(b);
                Invalidate();
                break;
            }
        Key = 0;
    } else if (Key == VK_SPACE) {
        // Cleared before Press, which may throw from Play or free the player.
        Key = 0;
        Press(FFocusedButton);
    }
}

void TZQWinMMPlayer::WMGetDlgCode(TWMGetDlgCode Message)
{
    TZQWinControl::Dispatch(Message);
    // Without this a dialog would use the arrow keys to move between controls, and KeyDown would
    // not see them.
    Message.Result = DLGC_WANTARROWS;
}

void TZQWinMMPlayer::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE: WMGetDlgCode(TWMGetDlgCode{Message}); break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
        // The focus frame and the grey glyphs depend on these messages. The repaint is asked for
        // first, as the inherited handling may run handlers that free the player.
        Invalidate();
        TZQWinControl::Dispatch(Message);
        break;
    default: TZQWinControl::Dispatch(Message);
    }
}

void TZQWinMMPlayer::Paint()
{
    TZQWinControl::Paint();
    for (TZQPlayerButton b : {pbPlay, pbPause, pbStop})
        PaintButton(b);
}

// A raised button face, sunk while it is pressed or while its state holds (Pause while paused);
// the glyph is black when the button can be pressed, grey when not.
void TZQWinMMPlayer::PaintButton(TZQPlayerButton Button)
{
    TCanvas* c = GetCanvas();
    HDC dc = c->GetHandle();
    TRect r = ButtonRect(Button);
    bool down = (FPressed == int(Button) && FPressedInside) || (Button == pbPause && FState == psPaused) ||
                (Button == pbPlay && FState == psPlaying);
    // BF_ADJUST shrinks r to the inside of the edge, so the glyph and the focus frame are placed
    // within it.
    DrawEdge(dc, &r, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    if (down)
        OffsetRect(&r, 1, 1);
    bool enabled = ButtonEnabled(Button);
    TColor ink = enabled ? clBtnText : clBtnShadow;
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(ink);
    c->GetPen()->SetColor(ink);
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // A default button of 29 by 25 has 25 by 21 left inside its edge, so s is 7 and the glyph 14
    // pixels high. The minimum of 2 keeps a glyph on very small buttons.
    int s = std::max(2, std::min(r.Width(), r.Height()) / 3); // half the glyph's height
    switch (Button) {
    case pbPlay:
        c->Polygon({TPoint{cx - s / 2, cy - s}, TPoint{cx + s / 2 + 1, cy}, TPoint{cx - s / 2, cy + s}});
        break;
    case pbPause:
        c->FillRect(Rect(cx - s + 1, cy - s, cx - 1, cy + s));
        c->FillRect(Rect(cx + 1, cy - s, cx + s - 1, cy + s));
        break;
    case pbStop: c->FillRect(Rect(cx - s + 1, cy - s + 1, cx + s - 1, cy + s - 1)); break;
    }
    if (Focused() && Button == FFocusedButton) {
        TRect f = r;
        InflateRect(&f, -2, -2);
        DrawFocusRect(dc, &f);
    }
}
