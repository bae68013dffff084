// Small building blocks that give a control class of the framework the package's services: the
// frame mapping (IZQFramedControl onto the bevel settings), colour and font access, property
// objects by name, and dropped files. A control class stacks the ones it offers:
//   class TZQFramedCustomEdit : public TZQPropertyIntfMixin<TZQColorMixin<TZQFramedMixin<TCustomEdit>>>
#pragma once

#include "base/ZQCtlUtils.h"
#include "base/ZQFrameProperties.h"

// IZQFramedControl on a TWinControl's bevels.
template <typename Base> class TZQFramedMixin : public Base, public IZQFramedControl
{
public:
    using Base::Base;
    TBevelKind GetFrameKind() override { return Base::GetBevelKind(); }
    TBevelCut GetInnerFrame() override { return Base::GetBevelInner(); }
    TBevelCut GetOuterFrame() override { return Base::GetBevelOuter(); }
    TBevelEdges GetFramedEdges() override { return Base::GetBevelEdges(); }
    int32_t GetAdditionalSpace() override { return Base::GetBorderWidth(); }
    bool GetFrameLook3D() override { return Base::GetCtl3D(); }
    void SetFrameKind(const TBevelKind Value) override { Base::SetBevelKind(Value); }
    void SetInnerFrame(const TBevelCut Value) override { Base::SetBevelInner(Value); }
    void SetOuterFrame(const TBevelCut Value) override { Base::SetBevelOuter(Value); }
    void SetFramedEdges(const TBevelEdges Value) override { Base::SetBevelEdges(Value); }
    void SetAdditionalSpace(const int32_t Value) override { Base::SetBorderWidth(Value); }
    void SetFrameLook3D(const bool Value) override { Base::SetCtl3D(Value); }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQFramedControl::IID) {
            *Obj = static_cast<IZQFramedControl*>(this);
            return true;
        }
        return Base::GetInterface(IID, Obj);
    }
};

// IZQGetColor and IZQGetSetColor on the control's Color.
template <typename Base> class TZQColorMixin : public Base, public IZQGetSetColor
{
public:
    using Base::Base;
    TColor GetColor() override { return TControl::GetColor(); }
    void SetColor(const TColor Value) override { TControl::SetColor(Value); }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQGetColor::IID || IID == IZQGetSetColor::IID) {
            *Obj = IID == IZQGetColor::IID ? static_cast<void*>(static_cast<IZQGetColor*>(this))
                                           : static_cast<void*>(static_cast<IZQGetSetColor*>(this));
            return true;
        }
        return Base::GetInterface(IID, Obj);
    }
};

// IZQGetFont and IZQGetSetFont on the control's Font.
template <typename Base> class TZQFontMixin : public Base, public IZQGetSetFont
{
public:
    using Base::Base;
    TFont* GetFont() override { return TControl::GetFont(); }
    void SetFont(const TFont* Value) override { TControl::SetFont(const_cast<TFont*>(Value)); }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQGetFont::IID || IID == IZQGetSetFont::IID) {
            *Obj = IID == IZQGetFont::IID ? static_cast<void*>(static_cast<IZQGetFont*>(this))
                                          : static_cast<void*>(static_cast<IZQGetSetFont*>(this));
            return true;
        }
        return Base::GetInterface(IID, Obj);
    }
};

// IZQGetPropertyIntf: the interfaces of the objects in the control's published properties.
template <typename Base> class TZQPropertyIntfMixin : public Base, public IZQGetPropertyIntf
{
public:
    using Base::Base;
    HRESULT GetPropertyIntf(const String& PropName, const TGUID& IID, void** Intf) override
    {
        return ZQGetPropertyIntf(this, PropName, IID, Intf);
    }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQGetPropertyIntf::IID) {
            *Obj = static_cast<IZQGetPropertyIntf*>(this);
            return true;
        }
        return Base::GetInterface(IID, Obj);
    }
};

// The dropped-files convention: AcceptDroppedFiles (registered again whenever the window is
// created) and OnFilesDropped, with the control's default action.
template <typename Base> class TZQDropTargetMixin : public Base
{
public:
    using Base::Base;
    bool GetAcceptDroppedFiles() const { return FAcceptDroppedFiles; }
    void SetAcceptDroppedFiles(bool Value)
    {
        FAcceptDroppedFiles = Value;
        ZQSetAcceptDroppedFiles(this, Value);
    }
    TZQFilesDroppedEvent OnFilesDropped;

protected:
    // What the control does with dropped files when the event lets it; nothing by default.
    virtual void DroppedFilesDefault(const TStrings*) {}
    void WMDropFiles(TMessage& Message)
    {
        ZQHandleDroppedFiles(Message, this, OnFilesDropped,
                             [this](const TStrings* Files) { DroppedFilesDefault(Files); });
    }
    void CreateWnd() override
    {
        Base::CreateWnd();
        SetAcceptDroppedFiles(FAcceptDroppedFiles);
    }

private:
    bool FAcceptDroppedFiles = false;
};
