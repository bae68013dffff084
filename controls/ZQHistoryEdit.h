// TZQHistoryEdit: a combo box whose list is a history of entered texts kept in a value storage
// under "HistoryLists\<HistoryKeyName>", one string value per entry named Entry0, Entry1, ...,
// in sorted order. The list reads the history whenever it needs it; the application adds the
// current text with AddCurrentTextToHistory, typically when the user confirms it.
#pragma once

#include "base/ZQValueStoragePersistentData.h"
#include "controls/ZQCustomComboBox.h"

class TZQHistoryEdit : public TZQCustomComboBox
{
    ZQ_CLASS(TZQHistoryEdit)
public:
    explicit TZQHistoryEdit(TComponent* AOwner);
    String GetAbout() const override;
    void Loaded() override { TZQCustomComboBox::Loaded(); }

    // Inserts the text at its sorted place unless it is in the history already (letter case
    // ignored), cuts the history to MaxHistoryEntryCount and writes it back. Without storage or
    // key name it does nothing.
    void AddCurrentTextToHistory();
    // The storage of PersistentData; nullptr without one.
    IZQValueStorage* ValueStorage() const;
    String BuildHistoryKeyName() const;

    // A plain link: it is dropped when the component goes away. Both setters let the button
    // show at once whether there is a history now.
    TZQPersistentData* GetPersistentData() const { return FPersistentData; }
    void SetPersistentData(TZQPersistentData* Value);
    const String& GetHistoryKeyName() const { return FHistoryKeyName; }
    void SetHistoryKeyName(const String& Value);
    // 0: unlimited.
    int32_t GetMaxHistoryEntryCount() const { return FMaxHistoryEntryCount; }
    void SetMaxHistoryEntryCount(int32_t Value) { FMaxHistoryEntryCount = Value; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TZQPersistentData* FPersistentData = nullptr;
    String FHistoryKeyName;
    int32_t FMaxHistoryEntryCount = 0;
};
