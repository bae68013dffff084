// TZQPageDockForm: a form made in code that is filled by a TZQDockPageControl, so that forms and
// controls docked onto it become its pages. It numbers itself among the windows of its base name
// (Window 0, Window 1, ... or Editor Window 0 for a base name Editor), shows that name and the
// active page's caption as its caption, keeps an entry with a check mark under gWindowMenuItem,
// and stores and restores its bounds, visibility, active page and docked controls through
// IZQLoadStoreData under "WindowList\" and its window name.
#pragma once

#include "base/ZQIntf.h"
#include "cmmctrls/ZQDockPageControl.h"
#include "platform/vcl/Form.h"

class TZQPageDockForm : public TForm, public IZQLoadStoreData
{
    ZQ_CLASS(TZQPageDockForm)
public:
    // An empty form (no form file is read) with a TZQDockPageControl filling it; it joins the
    // window list and the window menu.
    explicit TZQPageDockForm(TComponent* AOwner);
    ~TZQPageDockForm() override;

    TZQDockPageControl* GetPageControl() const { return FPageControl; }
    uint16_t GetWindowMenuEntryId() const { return FWindowMenuEntryId; }

    virtual TClass PageControlCreateClass() const;
    // Released (freed after the current message) when it has no pages.
    virtual void FreeIfEmpty();
    // The number of windows before this one in the window list whose base name is this one's
    // (letter case and surrounding blanks aside), so that no two windows share a name.
    virtual int32_t WindowNo() const;
    // "<base name> Window <number>", without surrounding blanks.
    virtual String WindowName() const;
    // Empty here; descendants answer their own.
    virtual String WindowBaseName() const;
    void LoadData(IZQValueStorage* Storage) override;
    void StoreData(IZQValueStorage* Storage) override;

    // Caption := "<window name> - [<active page's caption>]", or the window name alone without
    // an active page; the window-menu entry follows.
    void UpdateCaption();
    // UpdateCaption of every page dock form of the window list, in list order.
    static void UpdateOtherCaptions();
    // Frees the docked controls of the pages from the first on, as long as the first page holds one.
    void CloseAllPages();

    void Dispatch(TMessage& Message) override;

protected:
    // For descendants whose page control is of another class: C++ constructors do not call the
    // overrides of a descendant, so the class comes in here.
    TZQPageDockForm(TComponent* AOwner, TClass PageControlClass);

    void Activate() override;
    // Frees the docked controls and then the form; OnClose is not called.
    void DoClose(TCloseAction& Action) override;
    // A control docked onto the form becomes a page of the page control.
    void DoAddDockClient(TControl* Client, const TRect& ARect) override;
    bool GetInterface(const TGUID& IID, void** Obj) override;
    void CMVisibleChanged(TMessage& Message);

    // The window's key "WindowList\<window name>", opened and created.
    void OpenStoreKey(IZQValueStorage* Storage);
    // One docked control from the storage's current key: its class from "ClassName", its own
    // data, and then it is docked as a page.
    void LoadControl(IZQValueStorage* Storage);

    void OnPageControlChange(TObject* Sender);
    void OnWindowMenuItemClick(TObject* Sender);

private:
    TZQDockPageControl* FPageControl = nullptr;
    uint16_t FWindowMenuEntryId = 0;
};
