// TZQColorStorageEditDlg: a small modal dialog, built in code, in which the user changes the
// colours of a colour storage one by one through the standard colour dialog. The grid edits a
// working copy; the caller's storage changes only on OK, in one Assign.
#pragma once

#include "platform/vcl/Forms.h"

class TZQColorGrid;
class TZQColorStorage;
class TZQCustomGraphicBtn;
class TZQPanel;

class TZQColorStorageEditDlg : public TCustomForm
{
    ZQ_CLASS(TZQColorStorageEditDlg)
public:
    static constexpr int CButtonPanelHeight = 27;
    static constexpr int CCellPitch = 28;
    // ColorStorage may be nil: the grid then shows its own colours and OK changes nothing outside.
    TZQColorStorageEditDlg(TZQColorStorage* ColorStorage, const String& Caption);

    void OnColorClick(TObject* Sender);
    void OnBtnOkClick(TObject* Sender);
    void OnBtnCancelClick(TObject* Sender);

    TZQColorGrid* GetGrid() const { return FGrid; }
    TZQPanel* GetButtonPanel() const { return FButtonPanel; }
    TZQCustomGraphicBtn* GetOkButton() const { return FOkButton; }
    TZQCustomGraphicBtn* GetCancelButton() const { return FCancelButton; }
    void Dispatch(TMessage& Message) override;

protected:
    void WMClose(TMessage& Message);

private:
    TZQCustomGraphicBtn* AddButton(int Width, const char* Caption, TNotifyEvent OnClick);

    TZQColorStorage* FColorStorage = nullptr; // not owned
    TZQPanel* FButtonPanel = nullptr;
    TZQCustomGraphicBtn* FOkButton = nullptr;
    TZQCustomGraphicBtn* FCancelButton = nullptr;
    TZQColorGrid* FGrid = nullptr;
};

// Shows the dialog modally, frees it in every case and answers its modal result: 1 (mrOk) when
// the storage was changed, 2 (mrCancel) otherwise.
int EditColorStorage(TZQColorStorage* ColorStorage, const String& Caption);
