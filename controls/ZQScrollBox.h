// TZQScrollBox: the framework's scrolling container with the package's frame object, the frame,
// colour and font interfaces, and the dropped-files event. It follows the thumb while it is
// dragged and scrolls in smooth steps. It never registers its window for dropped files itself:
// OnFilesDropped runs when other code did.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQOwnedFrame.h"
#include "platform/vcl/ScrollingWinControl.h"

using TZQScrollBoxBase = TZQFramedMixin<TZQFontMixin<TZQColorMixin<TScrollingWinControl>>>;

class TZQScrollBox : public TZQScrollBoxBase
{
    ZQ_CLASS(TZQScrollBox)
public:
    explicit TZQScrollBox(TComponent* AOwner);

    String GetAbout() const;
    void SetAbout(const String&) {}
    TZQControlFrameProperties* GetFrame() const { return FFrame.Get(); }
    // Copies the settings; the box keeps its own object.
    virtual void SetFrame(TZQControlFrameProperties* Value) { FFrame.Assign(Value); }

    TZQFilesDroppedEvent OnFilesDropped;

    void Loaded() override;
    void Dispatch(TMessage& Message) override;

protected:
    // The children are aligned once, after the window exists.
    void CreateHandle() override;
    void WMDropFiles(TMessage& Message);

private:
    TZQOwnedFrame FFrame{TZQControlFrameProperties::StaticClass(), this};
};
