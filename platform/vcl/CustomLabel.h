// TCustomLabel: text on its parent, without a window. It sizes itself to its caption, and the
// mnemonic of its caption (Alt+letter) gives the focus to FocusControl.
#pragma once

#include "platform/vcl/CustomMemo.h"
#include "platform/vcl/GraphicControl.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
extern const std::vector<String> TextLayoutNames;

// Whether Caption marks VK (a character code or a virtual key of a letter or digit) as its
// mnemonic with '&', without letter case.
bool IsAccel(Word VK, const String& Caption);

class TCustomLabel : public TGraphicControl
{
    ZQ_CLASS(TCustomLabel)
public:
    explicit TCustomLabel(TComponent* AOwner);

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Sized to the caption on every change of caption, font and the settings that change its
    // extent; a right-justified label keeps its right edge.
    void SetAutoSize(bool Value) override;
    // Form files name it; the reader sets it once the whole file is read.
    TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool GetShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Draws the caption in Rect, or with DT_CALCRECT measures it into Rect; disabled text is etched.
    virtual void DoDrawText(HDC Dc, TRect& Rect, UINT Flags) const;
    virtual void AdjustBounds();

    void CMTextChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);
    void CMDialogChar(TCMDialogChar Message);

private:
    UINT DrawFlags() const;
    // The caption's rectangle in the client area, with alignment, layout and wrapping applied.
    TRect TextRect(HDC Dc) const;

    TAlignment FAlignment = taLeftJustify;
    TWinControl* FFocusControl = nullptr;
    TTextLayout FLayout = tlTop;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};
