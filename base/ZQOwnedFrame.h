// The frame object that a framed control owns: made for the control from its frame class when the
// control is made, freed with it. The control publishes it as Frame; assigning a frame copies its
// settings into the owned one.
#pragma once

#include <memory>

#include "base/ZQFrameProperties.h"

class TZQOwnedFrame
{
public:
    // The control must be able to take the frame's defaults: declare the owned frame after every
    // member the control's frame settings live in.
    TZQOwnedFrame(TZQControlFrameClass FrameClass, TComponent* Control)
        : FClass(FrameClass), FFrame(ZQCreateFrame(FrameClass, Control))
    {
    }
    TZQControlFrameProperties* Get() const { return FFrame.get(); }
    void Assign(TZQControlFrameProperties* Value) { FFrame->Assign(Value); }
    TZQControlFrameClass Class() const { return FClass; }

private:
    TZQControlFrameClass FClass;
    std::unique_ptr<TZQControlFrameProperties> FFrame;
};
