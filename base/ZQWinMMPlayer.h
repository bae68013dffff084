// TZQWinMMPlayer: a small player for a wave file, with a Play, a Pause and a Stop button.
//
// Play reads FileName (PCM wave, 8 or 16 bits, mono or stereo, any rate) and plays it on the window
// system's wave output from the start, or goes on after a pause; Pause holds the sound and, pressed
// again, lets it go on; Stop ends it and rewinds. At the end of the sound the player stops by
// itself. OnStateChange follows every change of State, and OnDone follows the end of a sound that
// played to its end.
//
// A file that cannot be played (missing, not a wave file, damaged, a format the device refuses)
// raises an EZQException whose message names the file and says why, from Play: a program sees it
// where it calls Play, and a click on the Play button hands it to the application's exception
// handling (OnException), as any failed command of a control does. The state stays psStopped.
//
// Keys: Left and Right move the focused button among the enabled ones, Space presses it.
#pragma once

#include "base/ZQCtlBase.h"
#include "base/ZQWaveFile.h"

enum TZQPlayerState { psStopped, psPlaying, psPaused };
enum TZQPlayerButton { pbPlay, pbPause, pbStop };

class TZQWinMMPlayer : public TZQWinControl
{
    ZQ_CLASS(TZQWinMMPlayer)
public:
    explicit TZQWinMMPlayer(TComponent* AOwner);
    ~TZQWinMMPlayer() override;

    void Play();
    void Pause();
    void Stop();

    TZQPlayerState GetState() const { return FState; }
    // Milliseconds played of the current sound; 0 while stopped.
    uint32_t GetPosition() const;
    // Milliseconds of the sound played last (0 before the first Play).
    uint32_t GetLength() const { return FSound.Samples.empty() ? 0 : FSound.DurationMs(); }
    // A new name stops a sound that is playing.
    const String& GetFileName() const { return FFileName; }
    void SetFileName(const String& Value);
    String GetAbout() const;
    void SetAbout(const String&) {}

    // Where each button is, and whether it can be pressed now.
    TRect ButtonRect(TZQPlayerButton Button) const;
    bool ButtonEnabled(TZQPlayerButton Button) const;
    TZQPlayerButton GetFocusedButton() const { return FFocusedButton; }

    TNotifyEvent OnStateChange;
    TNotifyEvent OnDone;

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void WMGetDlgCode(TWMGetDlgCode Message);

private:
    static void WaveCallback(HWAVEOUT Device, UINT Msg, uintptr_t Instance, uintptr_t Param1,
                             uintptr_t Param2);
    void SoundDone(HWAVEOUT Device);
    void Press(TZQPlayerButton Button);
    void CloseDevice();
    void SetState(TZQPlayerState Value); // fires OnStateChange: may free the player
    int ButtonAt(int X, int Y) const;
    void PaintButton(TZQPlayerButton Button);

    String FFileName;
    TZQWaveSound FSound;
    HWAVEOUT FDevice = nullptr;
    WAVEHDR FHeader;
    TZQPlayerState FState = psStopped;
    int FPressed = -1; // the button the left button went down on
    bool FPressedInside = false;
    TZQPlayerButton FFocusedButton = pbPlay;
};
