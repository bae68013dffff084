// TZQCustomComboBox: a framed edit with a drop-down button and a popup list window. It decides
// when the list opens and closes, which keys move its selection, and how a chosen or restored
// text reaches the edit: every such change goes through SetTextWithoutPopup, which does not open
// the list and reports the change through OnAfterTextChange. Descendants name the class of their
// list window: TZQComboBox a list over its Items, the history edit one over its stored history.
#pragma once

#include "base/ZQCtlBase.h"
#include "controls/ZQComboBoxDropDnBtn.h"
#include "controls/ZQFramedCustomEdit.h"
#include "controls/ZQPopupListWindow.h"
#include "platform/vcl/Event.h"

using TTextchangeEvent = TEvent<void(TObject* Sender, const String& NewText)>;
using TTranslateTextEvent = TEvent<String(TObject* Sender, const String& NewText)>;

class TZQCustomComboBox : public TZQFramedCustomEdit
{
    ZQ_CLASS(TZQCustomComboBox)
public:
    // PopupWindowClass: a class inheriting TZQPopupListWindow that can be made with an owner. It
    // comes with the constructor because the list window is made there, when a C++ object cannot
    // yet ask its descendants' overrides.
    TZQCustomComboBox(TComponent* AOwner, TClass PopupWindowClass);

    // The class of the list window.
    TClass PopupWindowCreateClass() const { return FPopupWindowClass; }
    TZQPopupListWindow* GetPopupWindow() const { return FPopupWindow; }
    TZQWinControl* GetButtonPanel() const { return FButtonPanel; }
    TZQComboBoxDropDnBtn* GetDropDnButton() const { return FDropDnButton; }

    // Sets the text without opening the list; OnAfterTextChange runs, and when it raises the
    // previous text comes back. The text becomes LastAcceptedText.
    void SetTextWithoutPopup(const String& Text);
    // The button is enabled exactly when the combo box is and the list has items.
    void SetupDropDnButtonState();

    int32_t GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int32_t Value) { FDropDownCount = Value; }
    bool GetAutoShowList() const { return FAutoShowList; }
    void SetAutoShowList(bool Value) { FAutoShowList = Value; }
    bool GetAllowValueChange() const { return FAllowValueChange; }
    void SetAllowValueChange(bool Value) { FAllowValueChange = Value; }
    bool GetAllowOnlyListValues() const { return FAllowOnlyListValues; }
    void SetAllowOnlyListValues(bool Value) { FAllowOnlyListValues = Value; }
    // Typing is allowed unless the edit is read-only; a combo box that takes no typing shows the
    // arrow cursor.
    bool GetAllowTyping() const { return !GetReadOnly(); }
    void SetAllowTyping(bool Value);
    int32_t GetButtonWidth() const;
    void SetButtonWidth(int32_t Value);
    const String& GetLastAcceptedText() const { return FLastAcceptedText; }
    void SetEnabled(bool Value) override;

    TTextchangeEvent OnAfterTextChange;
    TTranslateTextEvent OnTranslateListItemText;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    int EditRectRightSpace() override;
    void Change() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;

    void UMEmptyControl(TMessage& Message);
    void WMSetFocus(TWMSetFocus Message);
    void WMKillFocus(TWMKillFocus Message);
    void WMChar(TWMKey Message);
    void WMCancelMode(TMessage& Message);
    void CMCancelMode(TCMCancelMode Message);
    void CMMouseWheel(TCMMouseWheel Message);

private:
    void OnDropBtnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // Loading, reading, writing or destroying: text changes then are not the user's.
    bool Busy() const;

    TZQWinControl* FButtonPanel = nullptr;
    TZQComboBoxDropDnBtn* FDropDnButton = nullptr;
    TZQPopupListWindow* FPopupWindow = nullptr;
    TClass FPopupWindowClass;
    int32_t FDropDownCount = 15;
    bool FAutoShowList = true;
    bool FAllowValueChange = true;
    bool FAllowOnlyListValues = true;
    String FLastAcceptedText;
};
