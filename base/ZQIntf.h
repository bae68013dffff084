// Unit ZQIntf: the small interfaces through which controls expose frame settings, colour, font,
// property objects and persistence. Controls answer them, but their lifetime is their owner's.
#pragma once

#include "base/ZQValueStorage.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Event.h"

// A forward declaration is enough, as the event type below only passes a pointer.
class TStrings;

// {6151DC49-DF0A-40CA-9B20-51D4F0DA3B3D}
constexpr TGUID IID_IZQFramedControl = {
    0x6151DC49, 0xDF0A, 0x40CA, {0x9B, 0x20, 0x51, 0xD4, 0xF0, 0xDA, 0x3B, 0x3D}};
// {5A353243-2435-11D5-AB38-000021DCAD19}
constexpr TGUID IID_IZQGetColor = {
    0x5A353243, 0x2435, 0x11D5, {0xAB, 0x38, 0x00, 0x00, 0x21, 0xDC, 0xAD, 0x19}};
// {5A353244-2435-11D5-AB38-000021DCAD19}
constexpr TGUID IID_IZQGetSetColor = {
    0x5A353244, 0x2435, 0x11D5, {0xAB, 0x38, 0x00, 0x00, 0x21, 0xDC, 0xAD, 0x19}};
// {186B3A87-C442-4785-B765-DDF9399CD063}
constexpr TGUID IID_IZQGetFont = {
    0x186B3A87, 0xC442, 0x4785, {0xB7, 0x65, 0xDD, 0xF9, 0x39, 0x9C, 0xD0, 0x63}};
// {7DE33606-56C0-4C08-B2F0-6851D948A02A}
constexpr TGUID IID_IZQGetSetFont = {
    0x7DE33606, 0x56C0, 0x4C08, {0xB2, 0xF0, 0x68, 0x51, 0xD9, 0x48, 0xA0, 0x2A}};
// {746A0021-33EC-11D5-AB38-000021DCAD19}
constexpr TGUID IID_IZQGetPropertyIntf = {
    0x746A0021, 0x33EC, 0x11D5, {0xAB, 0x38, 0x00, 0x00, 0x21, 0xDC, 0xAD, 0x19}};
// {D8D48DE1-AE80-4132-AE40-ECA66F9256C6}
constexpr TGUID IID_IZQLoadStoreData = {
    0xD8D48DE1, 0xAE80, 0x4132, {0xAE, 0x40, 0xEC, 0xA6, 0x6F, 0x92, 0x56, 0xC6}};

// Six settings, each with a getter and a setter, which TZQControlFrameProperties forwards to. The
// virtual IInterface base lets one class answer several of these interfaces with a single
// IInterface part; it also means an IInterface pointer cannot be static_cast down to this type and
// has to be queried.
class IZQFramedControl : public virtual IInterface
{
public:
    // Read by templates such as ZQCheckQueryInterface through I::IID. That template casts the
    // resulting void pointer straight to I, so a query must store a pointer to exactly this
    // interface.
    static constexpr const TGUID& IID = IID_IZQFramedControl;
    virtual TBevelKind GetFrameKind() = 0;
    virtual TBevelCut GetInnerFrame() = 0;
    virtual TBevelCut GetOuterFrame() = 0;
    virtual TBevelEdges GetFramedEdges() = 0;
    virtual int32_t GetAdditionalSpace() = 0;
    virtual bool GetFrameLook3D() = 0;
    virtual void SetFrameKind(const TBevelKind Value) = 0;
    virtual void SetInnerFrame(const TBevelCut Value) = 0;
    virtual void SetOuterFrame(const TBevelCut Value) = 0;
    virtual void SetFramedEdges(const TBevelEdges Value) = 0;
    virtual void SetAdditionalSpace(const int32_t Value) = 0;
    virtual void SetFrameLook3D(const bool Value) = 0;

protected:
    // Protected and not virtual, so no one can delete an object through this interface.
    ~IZQFramedControl() = default;
};

class IZQGetColor : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetColor;
    virtual TColor GetColor() = 0;

protected:
    ~IZQGetColor() = default;
};

// Extends the getter interface but has an id of its own, so an object must answer both ids to
// serve callers that only read.
class IZQGetSetColor : public IZQGetColor
{
public:
    // Hides the inherited IID; without it, I::IID would ask for IZQGetColor and the result would
    // be cast to the wrong type.
    static constexpr const TGUID& IID = IID_IZQGetSetColor;
    virtual void SetColor(const TColor Value) = 0;

protected:
    ~IZQGetSetColor() = default;
};

class IZQGetFont : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetFont;
    virtual TFont* GetFont() = 0;

protected:
    ~IZQGetFont() = default;
};

class IZQGetSetFont : public IZQGetFont
{
public:
    // Hides the getter's IID for the same reason as in IZQGetSetColor.
    static constexpr const TGUID& IID = IID_IZQGetSetFont;
    virtual void SetFont(const TFont* Value) = 0;

protected:
    ~IZQGetSetFont() = default;
};

class IZQGetPropertyIntf : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQGetPropertyIntf;
    // The parameter IID hides the static member of that name: it is the interface wanted from the
    // property, not this one's id.
    virtual HRESULT GetPropertyIntf(const String& PropName, const TGUID& IID, void** Intf) = 0;

protected:
    ~IZQGetPropertyIntf() = default;
};

// ZQStoreToKey calls StoreData with the object's own sub-key current, after writing "ClassName"
// there. ZQLoadFromKey only opens the key; its callback has to call LoadData.
class IZQLoadStoreData : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQLoadStoreData;
    virtual void LoadData(IZQValueStorage* Storage) = 0;
    virtual void StoreData(IZQValueStorage* Storage) = 0;

protected:
    ~IZQLoadStoreData() = default;
};

// Sender, the dropped files' full paths, and whether the control's own drop action still runs.
using TZQFilesDroppedEvent = TEvent<void(TObject* Sender, const TStrings* Files, bool& DoDefault)>;
