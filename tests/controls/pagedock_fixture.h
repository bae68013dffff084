// Page dock forms on a screen with a main form whose menu bar has a Window menu, a memory
// storage, and small control classes to dock as pages: a note that keeps its text in the
// storage and shows a display name, and a control whose loading or storing fails.
#pragma once

#include <stdexcept>

#include "PackageFixture.h"
#include "base/ZQDisplayName.h"
#include "base/ZQMemoryStorage.h"
#include "cmmctrls/ZQCmmCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"

// A page with a text that it stores and shows as its display name.
class TTestNote : public TWinControl, public IZQLoadStoreData, public IZQGetDisplayName
{
    ZQ_CLASS(TTestNote)
public:
    explicit TTestNote(TComponent* AOwner) : TWinControl(AOwner)
    {
        SetBounds(0, 0, 120, 80);
        SetDragKind(dkDock);
    }
    String Note;
    void LoadData(IZQValueStorage* Storage) override
    {
        if (Storage)
            Note = Storage->ReadString("Note", String());
    }
    void StoreData(IZQValueStorage* Storage) override
    {
        if (Storage)
            Storage->WriteString("Note", Note);
    }
    String GetDisplayName() override { return "Note " + Note; }

protected:
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQLoadStoreData::IID) {
            *Obj = static_cast<IZQLoadStoreData*>(this);
            return true;
        }
        if (IID == IZQGetDisplayName::IID) {
            *Obj = static_cast<IZQGetDisplayName*>(this);
            return true;
        }
        return TWinControl::GetInterface(IID, Obj);
    }
};

// A page whose loading fails with the framework's exception, and whose storing fails too.
class TTestBrokenNote : public TTestNote
{
    ZQ_CLASS(TTestBrokenNote)
public:
    using TTestNote::TTestNote;
    void LoadData(IZQValueStorage*) override { throw Exception("The note cannot be read"); }
    void StoreData(IZQValueStorage* Storage) override
    {
        Storage->WriteString("Half", "written");
        throw Exception("The note cannot be written");
    }
};

// A page whose loading fails with something that is not the framework's exception.
class TTestForeignFailure : public TTestNote
{
    ZQ_CLASS(TTestForeignFailure)
public:
    using TTestNote::TTestNote;
    void LoadData(IZQValueStorage*) override { throw std::runtime_error("foreign"); }
};

// A form that is no page dock form, and counts how often one is made.
class TTestStrayForm : public TForm
{
    ZQ_CLASS(TTestStrayForm)
public:
    explicit TTestStrayForm(TComponent* AOwner) : TForm(AOwner) { ++Made; }
    static inline int Made = 0;
};

// Page dock forms of other classes: one with the empty base name, one with its own.
class TTestOtherDockForm : public TZQPageDockForm
{
    ZQ_CLASS(TTestOtherDockForm)
public:
    using TZQPageDockForm::TZQPageDockForm;
};
class TTestEditorDockForm : public TZQPageDockForm
{
    ZQ_CLASS(TTestEditorDockForm)
public:
    using TZQPageDockForm::TZQPageDockForm;
    String WindowBaseName() const override { return "Editor"; }
};

class PageDockFixture : public TZQPackageFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A page dock form at the given screen bounds, shown (which activates it) unless Show is false.
    TZQPageDockForm* NewDockForm(TRect R = Bounds(100, 100, 400, 300), TClass Class = nullptr,
                                 bool Show = true);
    // A note docked into Form as a new page.
    TTestNote* DockNote(TZQPageDockForm* Form, const String& Note, TClass Class = nullptr);
    // The page dock forms of the window list, in list order.
    std::vector<TZQPageDockForm*> Windows() const;
    // The notes of a form's pages, in page order.
    static std::vector<String> PageNotes(TZQPageDockForm* Form);
    // The window menu opened from the main form's bar, and the check state of an entry there.
    void OpenWindowMenu();
    bool EntryChecked(TZQPageDockForm* Form);
    TPoint EntryPoint(TZQPageDockForm* Form);
    // Clicks the form's caption, which activates it.
    void ClickCaption(TForm* Form);
    std::vector<String> SubKeys(const String& Path);

    TComPtr<IZQValueStorage> Storage = ZQCreateMemoryStorage();
    TForm* Main = nullptr;
    TMainMenu* Menu = nullptr;
    TMenuItem* WindowMenu = nullptr;
    std::vector<String> Questions; // what message dialogs asked
    int Answer = mrYes;            // and what they are answered
};
