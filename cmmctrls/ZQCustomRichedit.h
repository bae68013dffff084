// TZQCustomRichedit: the framework's rich edit with the package's frame, colour and property
// interfaces and dropped files: a dropped file is loaded into the text, formatted or plain as
// PlainText says. A file that cannot be read raises the file error (EFOpenError, or EReadError
// for data that is no text or damaged formatted text) and the text stays as it was.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQOwnedFrame.h"
#include "platform/vcl/ComCtrls.h"

using TZQRicheditBase =
    TZQPropertyIntfMixin<TZQFramedMixin<TZQColorMixin<TZQDropTargetMixin<TCustomRichEdit>>>>;

class TZQCustomRichedit : public TZQRicheditBase
{
    ZQ_CLASS(TZQCustomRichedit)
public:
    explicit TZQCustomRichedit(TComponent* AOwner) : TZQRicheditBase(AOwner) {}

    virtual String GetAbout() const = 0;
    void SetAbout(const String&) {}
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }

protected:
    virtual void DroppedFilesAction(const TStrings* Files);
    void DroppedFilesDefault(const TStrings* Files) override { DroppedFilesAction(Files); }
    void Dispatch(TMessage& Message) override;

private:
    TZQOwnedFrame FFrame{TZQ3DSunkenFrameProperties::StaticClass(), this};
};
