// TListColumn / TListColumns: the columns of a list view's report view, a collection written to
// form files as `Columns = < item ... end >`. The window holds its own copy of each column; when
// the user drags a header divider, the window tells the new width (HDN_ENDTRACK) and the column
// keeps it.
#pragma once

#include "platform/vcl/Collection.h"
#include "platform/vcl/CustomMemo.h"

class TCustomListView;

class TListColumn : public TCollectionItem
{
    ZQ_CLASS(TListColumn)
public:
    explicit TListColumn(TCollection* Collection);
    void Assign(TPersistent* Source) override;
    String GetDisplayName() const override;

    String GetCaption() const { return FCaption; }
    void SetCaption(const String& Value);
    int GetWidth() const;
    void SetWidth(int Value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    int GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value);
    int GetMaxWidth() const { return FMaxWidth; }
    void SetMaxWidth(int Value);
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    int GetTag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    // The width the user gave the column in the window (no change notification).
    void KeepWidth(int Value) { FWidth = Value; }

private:
    TCustomListView* ListView() const;
    int Clamped(int Width) const;

    String FCaption;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = false;
    int FMinWidth = 0;
    int FMaxWidth = 0;
    int FImageIndex = -1;
    int FTag = 0;
};

class TListColumns : public TOwnedCollection
{
    ZQ_CLASS(TListColumns)
public:
    explicit TListColumns(TCustomListView* AOwner);
    TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
    TListColumn* GetItem(int Index) const { return static_cast<TListColumn*>(TCollection::GetItem(Index)); }
    TCustomListView* GetOwnerView() const { return FView; }

protected:
    void Update(TCollectionItem* Item) override;

private:
    TCustomListView* FView;
};
