// TZQFramedCustomEdit: the package's single-line edit: a frame object instead of the framework's
// border, a text band centred vertically with room at the right for buttons, dropped files and
// the empty-control message.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQOwnedFrame.h"
#include "platform/vcl/StdCtrls.h"

using TZQFramedEditBase =
    TZQPropertyIntfMixin<TZQColorMixin<TZQFramedMixin<TZQDropTargetMixin<TCustomEdit>>>>;

class TZQFramedCustomEdit : public TZQFramedEditBase
{
    ZQ_CLASS(TZQFramedCustomEdit)
public:
    explicit TZQFramedCustomEdit(TComponent* AOwner);

    virtual String GetAbout() const = 0;
    virtual void SetAbout(const String& Value);
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }

protected:
    // The width kept free at the right of the text band (for buttons of descendants).
    virtual int EditRectRightSpace();
    // The default action for dropped files: the first file's path becomes the text.
    virtual void DoFilesDropped(const TStrings* Files);
    void DroppedFilesDefault(const TStrings* Files) override { DoFilesDropped(Files); }
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;

    void WMSize(TWMSize Message);
    void WMChar(TWMKey Message);
    void WMGetDlgCode(TMessage& Message);
    void UMEmptyControl(TMessage& Message);
    // Places the text band of the edit window (see SetEditRect in the .cpp).
    void UpdateEditRect();

private:
    TZQOwnedFrame FFrame{TZQ3DSunkenFrameProperties::StaticClass(), this};
};

// The text band of a framed edit: |FontHeight| + 1 pixels high, centred in the client area,
// never lower than the previous one, ending RightSpace pixels before the right edge.
void ZQSetEditRect(HWND Handle, int FontHeight, int RightSpace);
