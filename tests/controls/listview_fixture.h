// The package's list view on a shown form, in report view with three columns and a few items.
#pragma once

#include "PackageFixture.h"
#include "cmmctrls/ZQCmmCtrls.h"

class TZQListFixture : public TZQPackageFixture
{
protected:
    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
        List = new TZQListView(Form);
        List->SetName("List");
        List->SetParent(Form);
        List->SetBounds(0, 0, 400, 300);
        List->SetViewStyle(vsReport);
        for (auto [caption, width] : {std::pair{"Name", 120}, {"Size", 80}, {"Kind", 100}}) {
            TListColumn* c = List->GetColumns()->Add();
            c->SetCaption(caption);
            c->SetWidth(width);
        }
        Form->Show();
        Pump();
    }
    void TearDown() override
    {
        // Freeing the form announces the remaining items; a test's handlers capture its locals,
        // which are gone by now.
        List->OnDeletion = nullptr;
        TZQPackageFixture::TearDown();
    }

    // Items "A0", "A1", ... with sub-items "<n> KB" and "kind<n mod 3>".
    void AddItems(int Count, const char* Prefix = "A")
    {
        for (int k = 0; k < Count; ++k) {
            TListItem* i = List->GetItems()->Add();
            i->SetCaption(Prefix + std::to_string(k));
            i->GetSubItems()->Add(std::to_string(k) + " KB");
            i->GetSubItems()->Add("kind" + std::to_string(k % 3));
        }
        Pump();
    }

    // An item's rectangle (LVIR_BOUNDS, LVIR_LABEL ...) in the list view's client coordinates.
    TRect ItemRect(int Index, int Code = LVIR_LABEL)
    {
        RECT r{Code, 0, 0, 0};
        SendMessage(List->GetHandle(), LVM_GETITEMRECT, WPARAM(Index), reinterpret_cast<LPARAM>(&r));
        return r;
    }
    void ClickItem(int Index, TShiftState Shift = {})
    {
        TRect r = ItemRect(Index);
        for (TShiftStateItem s : {ssShift, ssCtrl})
            if (Shift.Contains(s))
                ZQInputKey(WORD(s == ssShift ? VK_SHIFT : VK_CONTROL), true);
        Click(List, r.left + 4, (r.top + r.bottom) / 2);
        for (TShiftStateItem s : {ssShift, ssCtrl})
            if (Shift.Contains(s))
                ZQInputKey(WORD(s == ssShift ? VK_SHIFT : VK_CONTROL), false);
        Pump();
        // Far enough apart that the next click is no double click.
        AdvanceTime(1000);
    }
    // The selected items' captions, in order, as "A1,A3".
    String Selection()
    {
        String out;
        for (int k = 0; k < List->GetItems()->GetCount(); ++k)
            if (List->GetItems()->GetItem(k)->GetSelected())
                out += (out.empty() ? "" : ",") + List->GetItems()->GetItem(k)->GetCaption();
        return out;
    }
    String Captions()
    {
        String out;
        for (int k = 0; k < List->GetItems()->GetCount(); ++k)
            out += (k ? "," : "") + List->GetItems()->GetItem(k)->GetCaption();
        return out;
    }
    // The column header's middle of column Index, and its right divider.
    TPoint HeaderPoint(int Index)
    {
        int x = 0;
        for (int k = 0; k < Index; ++k)
            x += List->Column(k)->GetWidth();
        return TPoint{x + List->Column(Index)->GetWidth() / 2, 8};
    }
    TPoint DividerPoint(int Index)
    {
        int x = 0;
        for (int k = 0; k <= Index; ++k)
            x += List->Column(k)->GetWidth();
        return TPoint{x - 1, 8};
    }

    TForm* Form = nullptr;
    TZQListView* List = nullptr;
};
