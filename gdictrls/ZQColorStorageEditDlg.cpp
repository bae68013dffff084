#include "gdictrls/ZQColorStorageEditDlg.h"

#include <algorithm>
#include <memory>

#include "base/ZQButtons.h"
#include "controls/ZQPanel.h"
#include "gdictrls/ZQColorGrid.h"
#include "gdictrls/ZQExecuteColorDialog.h"
#include "platform/win/Windows.h"
#include "resources/ZQResStrings.h"

ZQ_IMPLEMENT_CLASS(TZQColorStorageEditDlg, TCustomForm, ZQ_NO_PROPERTIES)

TZQColorStorageEditDlg::TZQColorStorageEditDlg(TZQColorStorage* ColorStorage, const String& Caption)
    : TCustomForm(Application)
{
    SetPosition(poScreenCenter);
    SetModalResult(mrCancel);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    if (!Caption.empty())
        SetCaption(Caption);

    FButtonPanel = new TZQPanel(this);
    FButtonPanel->SetParent(this);
    // Placed where its alignment puts it, so that the buttons find their sides right away.
    FButtonPanel->SetBounds(0, GetClientHeight() - CButtonPanelHeight, GetClientWidth(), CButtonPanelHeight);
    FButtonPanel->SetCaption("");
    FButtonPanel->SetAlign(alBottom);
    FButtonPanel->SetBevelInner(bvNone);
    FButtonPanel->SetBevelOuter(bvNone);
    FButtonPanel->SetParentColor(true); // the dialog's face colour under the buttons

    // Both align to the right in creation order: OK at the right edge, Cancel to its left.
    FOkButton = AddButton(30, RStrCaptionOk, [this](TObject* Sender) { OnBtnOkClick(Sender); });
    FCancelButton = AddButton(45, RStrCaptionCancel, [this](TObject* Sender) { OnBtnCancelClick(Sender); });

    FGrid = new TZQColorGrid(this);
    FGrid->SetParent(this);
    FGrid->SetAlign(alClient);
    FGrid->SetSelectionMarkStyle(smNone);
    FGrid->OnClick = [this](TObject* Sender) { OnColorClick(Sender); };

    FColorStorage = ColorStorage;
    if (FColorStorage) {
        FGrid->GetColors()->Assign(FColorStorage);
        SetClientHeight((FGrid->Rows() + 1) * CCellPitch + 10);
        SetClientWidth(FGrid->Columns() * CCellPitch + 10 + FButtonPanel->GetHeight());
    }
}

TZQCustomGraphicBtn* TZQColorStorageEditDlg::AddButton(int Width, const char* Caption, TNotifyEvent OnClick)
{
    auto* button = new TZQCustomGraphicBtn(FButtonPanel);
    button->SetParent(FButtonPanel);
    button->SetHooverFramed(true);
    // Right-aligned controls keep the order of their places; a new button starts left of the
    // ones before it, where the alignment will put it.
    int right = FButtonPanel->GetWidth();
    for (int i = 0; i < FButtonPanel->GetControlCount(); ++i)
        if (TControl* c = FButtonPanel->GetControl(i); c != button && c->GetAlign() == alRight)
            right = std::min(right, c->GetLeft());
    button->SetBounds(right - Width, 0, Width, FButtonPanel->GetHeight());
    button->SetAlign(alRight);
    button->SetCaption(Caption);
    button->OnClick = std::move(OnClick);
    return button;
}

void TZQColorStorageEditDlg::OnColorClick(TObject* Sender)
{
    if (Sender != FGrid)
        return;
    FGrid->SetHotTrackIdx(-1);
    int32_t index = FGrid->GetSelectedColorIdx();
    TZQColorStorage* copy = FGrid->GetColors();
    copy->SetColor(index, ExecuteColorDialog(copy->GetColor(index), {cdFullOpen}));
}

void TZQColorStorageEditDlg::OnBtnOkClick(TObject*)
{
    if (FColorStorage)
        FColorStorage->Assign(FGrid->GetColors());
    SetModalResult(mrOk);
    PostMessage(GetHandle(), WM_CLOSE, 0, 0);
}

void TZQColorStorageEditDlg::OnBtnCancelClick(TObject*)
{
    PostMessage(GetHandle(), WM_CLOSE, 0, 0);
}

// OK sets its result and posts the close: when a nested message loop (a handler pumping messages)
// hands that close over before the modal loop has seen the result, closing must not turn it into
// a cancel.
void TZQColorStorageEditDlg::WMClose(TMessage& Message)
{
    if (GetModalResult() == mrOk)
        return;
    TCustomForm::Dispatch(Message);
}

void TZQColorStorageEditDlg::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CLOSE: WMClose(Message); break;
    default: TCustomForm::Dispatch(Message);
    }
}

int EditColorStorage(TZQColorStorage* ColorStorage, const String& Caption)
{
    auto dialog = std::make_unique<TZQColorStorageEditDlg>(ColorStorage, Caption);
    return dialog->ShowModal();
}
