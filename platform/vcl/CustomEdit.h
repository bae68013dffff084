// TCustomEdit: the framework's edit control on the window system's EDIT class.
#pragma once

#include "platform/vcl/WinControl.h"

// Describes an edit control whose settings live in fields and are handed to a window when one is
// made. Creation passes on the length limit, password character, modified flag and selection;
// destruction reads the last two back. The selection, clipboard and undo methods talk to the
// window directly. Text changes reach OnChange through the virtual Change, so a derived class can
// act before or instead of the event.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
extern const std::vector<String> EditCharCaseNames;

class TCustomEdit : public TWinControl
{
    ZQ_CLASS(TCustomEdit)
public:
    explicit TCustomEdit(TComponent* AOwner);

    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool GetOEMConvert() const { return FOEMConvert; }
    void SetOEMConvert(bool Value);
    Char GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(Char Value);
    // Published as a one-character string, as form files write a Char.
    String GetPasswordCharText() const;
    void SetPasswordCharText(const String& Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool GetModified() const;
    void SetModified(bool Value);
    // Reads the window each time, as FSelStart goes stale while one exists.
    int GetSelStart();
    void SetSelStart(int Value);
    int GetSelLength();
    void SetSelLength(int Value);
    String GetSelText();
    void SetSelText(const String& Value);
    bool CanUndo();
    void Undo();
    void ClearUndo();
    void Clear();
    void ClearSelection();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void SelectAll();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    virtual void Change();
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    // Font height plus the border's room, as the platform sizes single-line edits.
    virtual void AdjustHeight();
    void Dispatch(TMessage& Message) override;

    void CNCommand(TWMCommand Message);
    void CMEnter(TMessage& Message);
    void CMTextChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);

    // True while CreateWnd runs, when EN_CHANGE must not be passed on to Change.
    bool FCreating = false;

private:
    bool FAutoSelect = true;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    bool FHideSelection = true;
    // Zero leaves the window at the largest length an EDIT control takes.
    int FMaxLength = 0;
    bool FOEMConvert = false;
    // Zero shows the text unmasked.
    Char FPasswordChar = 0;
    bool FReadOnly = false;
    // May be out of date while a window exists; GetModified asks the window then, and DestroyWnd
    // refreshes the field.
    bool FModified = false;
    int FSelStart = 0, FSelLength = 0; // kept while there is no window
};
