// TZQPanel: a framed windowed container that draws its caption with a configurable text layout.
// A new panel has no frame until one is chosen through Frame; its caption follows its name while
// the two are equal, as for the framework's panels.
#pragma once

#include "base/ZQControlMixins.h"
#include "base/ZQCtlBase.h"
#include "base/ZQTextLayout.h"

#include <memory>

using TZQPanelBase = TZQDropTargetMixin<TZQFramedWinControl>;

class TZQPanel : public TZQPanelBase
{
    ZQ_CLASS(TZQPanel)
public:
    explicit TZQPanel(TComponent* AOwner);

    String GetAbout() const;
    void SetAbout(const String&) {}
    TZQTextLayoutProperties* GetTextLayout() const { return FTextLayout.get(); }
    // Copies the settings; the panel keeps its own object.
    void SetTextLayout(TZQTextLayoutProperties* Value) { FTextLayout->Assign(Value); }
    // Where the caption is drawn: the client area less 2 pixels on every side.
    TRect CaptionRect() const;

    void Loaded() override { TZQPanelBase::Loaded(); }
    TZQControlFrameClass FrameClass() const override { return TZQNoFrameProperties::StaticClass(); }
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void CMTextChanged(TMessage& Message);

private:
    std::unique_ptr<TZQTextLayoutProperties> FTextLayout = std::make_unique<TZQTextLayoutProperties>(this);
};
