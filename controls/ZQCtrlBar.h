// TZQCustomCtrlBar: a container that lines up its children one behind the other (a row, or a
// column), each centred across the bar, behind an optional grip. What does not fit is hidden at
// run time and reached through the chevron button at the far end. The bar takes its direction
// from its Align when it lies along an edge, sizes its thickness to its thickest child, and can be
// dragged into a dock site (it hands out a drag object that moves the bar itself).
// TZQControlBar publishes it.
#pragma once

#include "base/ZQCompareByLeft.h"
#include "base/ZQCtlBase.h"
#include "base/ZQInterfacedObject.h"
#include "base/ZQObjectList.h"
#include "controls/ZQScreenDirection.h"

class TZQCustomCtrlBar;
class TZQChevronBtn;

enum TBarGripKind { gaNone, gaSingle, gaDouble };
extern const std::vector<String> BarGripKindNames;

// Where the first child starts, by grip kind; the room kept for the chevron button.
constexpr int CBarGripWidth[3] = {0, 8, 11};
constexpr int CChevronSpace = 12;

// {F5878EE2-43A8-4422-8C68-E6144928240E}
constexpr TGUID IID_IZQDirectionChange = {
    0xF5878EE2, 0x43A8, 0x4422, {0x8C, 0x68, 0xE6, 0x14, 0x49, 0x28, 0x24, 0x0E}};

// A child of a bar that follows the bar's direction.
class IZQDirectionChange : public virtual IInterface
{
public:
    static constexpr const TGUID& IID = IID_IZQDirectionChange;
    virtual void AfterDirectionChange(const TScreenDirection NewDirection) = 0;

protected:
    ~IZQDirectionChange() = default;
};

// The link between a bar and one child: it hooks the child's WindowProc (to see it moved in the
// designer) and answers the child's position along the bar for sorting.
class TZQCtlBarControlLink : public TZQInterfacedObject, public IZQGetLeft
{
public:
    TZQCtlBarControlLink(TZQCustomCtrlBar* Bar, TControl* Control);
    ~TZQCtlBarControlLink() override;
    TControl* GetControl() const { return FControl; }
    int32_t GetLeft() override;
    virtual void WndProc(TMessage& Message);

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override;

private:
    TControl* FControl;
    TWndMethod FSavedWindowProc;
    TZQCustomCtrlBar* FBar;
    // Set by the destructor when the link goes while its WndProc is still running.
    bool* FDestroyedFlag = nullptr;
};

class TZQControlLinkList : public TZQObjectList
{
public:
    TZQControlLinkList() : TZQObjectList(true, true, true, ZQCompareByLeft, false) {}
    bool FindControl(const TControl* Control, int32_t& Index) const;
    TControl* GetControl(int32_t Index) const;
    TZQCtlBarControlLink* GetLink(int32_t Index) const;
};

using TZQCtrlBarBase = TZQDropTargetMixin<TZQFramedWinControl>;

class TZQCustomCtrlBar : public TZQCtrlBarBase
{
    ZQ_CLASS(TZQCustomCtrlBar)
public:
    explicit TZQCustomCtrlBar(TComponent* AOwner);
    ~TZQCustomCtrlBar() override;

    virtual String GetAbout() const = 0;
    void SetAbout(const String& Value) { (void)Value; }
    // The direction: from Align along an edge, else the stored one.
    TScreenDirection GetDirection() const;
    void SetDirection(TScreenDirection Value);
    bool StoreDirection() const { return GetDirection() == FDirection; }
    TBarGripKind GetGripKind() const { return FGripKind; }
    void SetGripKind(TBarGripKind Value);
    TZQChevronBtn* GetChevronBtn() const { return FChevronBtn; }
    const TZQControlLinkList& GetLinks() const { return FLinks; }
    TZQControlFrameClass FrameClass() const override;

    void AsyncArrangeControls();
    void AsyncHidePopupWindow();
    void AfterDirectionChange();
    // Lines the children up (ResortLinks: sort by position first).
    virtual void ArrangeControls(const bool ResortLinks);
    virtual void HidePopupWindow();
    // The hidden children move into Target (their along-positions kept in Tag), and back.
    virtual void RemoveChevronControls(TWinControl* Target);
    void InsertChevronControls(TWinControl* Source);

    void Loaded() override;
    void SetParent(TWinControl* AParent) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(TMessage& Message) override;

protected:
    void CreateWnd() override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void Paint() override;
    void DoStartDock(TDragObject*& DragObject) override;

    void WMKillFocus(TWMKillFocus Message);
    void WMCancelMode(TMessage& Message);
    void CMCancelMode(TMessage& Message);
    void CMControlListChange(TMessage& Message);
    void UMArrangeControls(TMessage& Message);
    void UMAfterDirectionChange(TMessage& Message);
    void UMHidePopupWindow(TMessage& Message);

private:
    // Along- and across-axis access for the bar's direction.
    int AlongPos(TControl* C) const;
    int AlongExtent(TControl* C) const;
    int AcrossExtent(TControl* C) const;
    void SetAlongPos(TControl* C, int Value);
    void SetAcrossPos(TControl* C, int Value);

    bool FArranging = false;
    bool FLoaded = false;
    TScreenDirection FDirection = sdHorizontal;
    TScreenDirection FLastDirection = sdHorizontal;
    TZQChevronBtn* FChevronBtn = nullptr;
    TBarGripKind FGripKind = gaSingle;
    TZQControlLinkList FLinks;
};

class TZQControlBar : public TZQCustomCtrlBar
{
    ZQ_CLASS(TZQControlBar)
public:
    // A bar keeps a 3D look of its own rather than its parent's, as its published default says.
    explicit TZQControlBar(TComponent* AOwner) : TZQCustomCtrlBar(AOwner) { SetParentCtl3D(false); }
    String GetAbout() const override;
};
