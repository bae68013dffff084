// TZQCustomMemo: the framework's memo with the package's frame, colour, dropped files and
// empty-control message. It keeps the framework's border styles and formatting rectangle.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQOwnedFrame.h"
#include "platform/vcl/StdCtrls.h"

using TZQMemoBase = TZQPropertyIntfMixin<TZQFramedMixin<TZQColorMixin<TZQDropTargetMixin<TCustomMemo>>>>;

class TZQCustomMemo : public TZQMemoBase
{
    ZQ_CLASS(TZQCustomMemo)
public:
    explicit TZQCustomMemo(TComponent* AOwner);

    virtual String GetAbout() const = 0;
    void SetAbout(const String&) {}
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }

protected:
    // The default action for dropped files: the memo loads the first file.
    virtual void DroppedFilesAction(const TStrings* Files);
    void DroppedFilesDefault(const TStrings* Files) override { DroppedFilesAction(Files); }
    void Dispatch(TMessage& Message) override;
    void UMEmptyControl(TMessage& Message);

private:
    TZQOwnedFrame FFrame{TZQ3DSunkenFrameProperties::StaticClass(), this};
};
