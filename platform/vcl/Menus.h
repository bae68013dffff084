// Unit Menus: menu items, the form's main menu and popup menus over the window system's menus,
// and the shortcut texts.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/ActnList.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/ControlTypes.h"
#include "platform/win/Windows.h"

class TMenu;

constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(Word Key, TShiftState Shift);
String ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(const String& Text); // 0 for a text that names no shortcut

class TMenuItem : public TComponent
{
    ZQ_CLASS(TMenuItem)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // The items of this one's submenu.
    void Add(TMenuItem* Item);
    void Insert(int Index, TMenuItem* Item);
    void Delete(int Index);       // frees the item
    void Remove(TMenuItem* Item); // takes it out without freeing it
    void Clear();
    int GetCount() const { return int(FItems.size()); }
    TMenuItem* GetItem(int Index) const { return FItems.at(size_t(Index)); }
    TMenuItem* operator[](int Index) const { return GetItem(Index); }
    int IndexOf(const TMenuItem* Item) const;
    TMenuItem* GetParent() const { return FParent; }
    TMenu* GetMenu() const; // the menu at the top of this item's tree

    // Runs the item: the check mark of an auto-check item, then OnClick or else the action.
    virtual void Click();
    UINT GetCommand() const { return FCommand; }
    HMENU GetHandle(); // the submenu's handle, made when first asked for
    // The enabled, visible item of this tree with that shortcut or command.
    TMenuItem* FindShortCut(TShortCut Value);
    TMenuItem* FindCommand(UINT Command);

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value);
    bool GetAutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    bool GetRadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value);
    uint8_t GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(uint8_t Value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    TShortCut GetShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    String GetHint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    TBasicAction* GetAction() const { return FActionLink.GetAction(); }
    void SetAction(TBasicAction* Value);
    bool IsSeparator() const { return FCaption == "-"; }

    TNotifyEvent OnClick;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenu;
    void ActionChanged(TBasicAction* Action);
    void TurnSiblingsOff();
    // Writes this item's entries (its visible children) into its handle again, and this item's
    // own entry into its parent's.
    void Rebuild();
    void FillHandle();
    void AppendTo(HMENU Menu) const;
    void DestroyHandle();

    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on a menu's root item
    std::vector<TMenuItem*> FItems;
    HMENU FHandle = nullptr;
    UINT FCommand = 0;
    String FCaption;
    bool FChecked = false;
    bool FAutoCheck = false;
    bool FRadioItem = false;
    uint8_t FGroupIndex = 0;
    bool FEnabled = true;
    bool FVisible = true;
    TShortCut FShortCut = 0;
    String FHint;
    TActionLink FActionLink;
};

class TMenu : public TComponent
{
    ZQ_CLASS(TMenu)
public:
    TMenu(TComponent* AOwner, bool IsBar);
    ~TMenu() override;

    TMenuItem* GetItems() const { return FItems.get(); }
    HMENU GetHandle() { return FItems->GetHandle(); }
    // An item of this menu was chosen: it runs. True when the command was one of this menu's.
    bool DispatchCommand(UINT Command);
    // The key is the shortcut of an enabled item: it runs. True when one ran.
    bool IsShortCut(TWMKey Message);
    bool IsBar() const { return FIsBar; }

    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

protected:
    virtual void MenuChanged() {}

private:
    friend class TMenuItem;
    std::unique_ptr<TMenuItem> FItems;
    bool FIsBar;
};

class TMainMenu : public TMenu
{
    ZQ_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner, true) {}
};

enum TPopupAlignment { paLeft, paRight, paCenter };

class TPopupMenu : public TMenu
{
    ZQ_CLASS(TPopupMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Opens the menu at a screen point; the chosen item runs later, from the message loop.
    virtual void Popup(int X, int Y);
    bool GetAutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    TPopupAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    TComponent* GetPopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    TPoint GetPopupPoint() const { return FPopupPoint; }

    TNotifyEvent OnPopup;

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool FAutoPopup = true;
    TPopupAlignment FAlignment = paLeft;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint{};
};

// Runs the item of an open popup menu that a WM_COMMAND names; true when it was one.
bool ZQDispatchPopupCommand(UINT Command);
