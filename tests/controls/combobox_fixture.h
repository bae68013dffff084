// What the popup list and combo box tests share: a form with a combo box whose list counts what
// it fetches and draws.
#pragma once

#include <vector>

#include "PackageFixture.h"
#include "controls/ZQComboBox.h"
#include "controls/ZQPopupListSizeGrip.h"

// A combo box list that records every text it fetches and every row it draws.
class TCountingPopup : public TZQComboBoxPopupWindow
{
    ZQ_CLASS(TCountingPopup)
public:
    explicit TCountingPopup(TComponent* AOwner) : TZQComboBoxPopupWindow(AOwner) {}
    std::vector<int> Fetched; // absolute indexes, in order
    int RowsDrawn = 0;
    void ResetCounts()
    {
        Fetched.clear();
        RowsDrawn = 0;
    }

protected:
    void FetchItem(const int32_t Index, TPopupListDrawCacheItem* Item) override
    {
        Fetched.push_back(Index);
        TZQComboBoxPopupWindow::FetchItem(Index, Item);
    }
    bool DrawItem(TObject* Item, const TRect& Rect, const bool Selected) override
    {
        ++RowsDrawn;
        return TZQComboBoxPopupWindow::DrawItem(Item, Rect, Selected);
    }
};

class TCountingComboBox : public TZQCustomComboBox
{
    ZQ_CLASS(TCountingComboBox)
public:
    explicit TCountingComboBox(TComponent* AOwner) : TZQCustomComboBox(AOwner, TCountingPopup::StaticClass())
    {
    }
    String GetAbout() const override { return String(); }
    TCountingPopup* List() const { return static_cast<TCountingPopup*>(GetPopupWindow()); }
    TZQStringList* Items() const { return List()->GetItems(); }
};

class TComboFixture : public TZQPackageFixture
{
protected:
    TForm* Form = nullptr;

    void SetUp() override
    {
        TZQPackageFixture::SetUp();
        Form = NewForm(400, 300);
    }

    // A focused combo box at (X, Y) of the form with Count items "Item000", "Item001", ...
    TCountingComboBox* NewCombo(int Count, int X = 10, int Y = 10)
    {
        auto* c = new TCountingComboBox(Form);
        c->SetParent(Form);
        c->SetBounds(X, Y, 150, 21);
        c->Items()->BeginUpdate();
        for (int i = 0; i < Count; ++i)
            c->Items()->Add(Format("Item%03d", i));
        c->Items()->EndUpdate();
        c->SetFocus();
        Pump();
        return c;
    }

    // Opens the list as the user does: Alt+Down.
    void Open(TZQCustomComboBox* C)
    {
        (void)C;
        Press(VK_DOWN, {ssAlt});
    }

    static TRect ScreenBounds(TWinControl* C)
    {
        RECT r{};
        GetWindowRect(C->GetHandle(), &r);
        return r;
    }
};
