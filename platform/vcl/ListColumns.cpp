/*
 * Implements the columns of a list view as collection items. The setters here share one pattern:
 * return if nothing changes, otherwise store the value and call Changed. TListColumns::Update
 * passes a change on by having the view refresh its columns. Widths go through Clamped first; the
 * other settings are stored as given.
 */
#include "platform/vcl/ListColumns.h"

#include "platform/vcl/CustomListView.h"

ZQ_IMPLEMENT_CLASS(TListColumn, TCollectionItem, [](TClassBuilder<TListColumn>& B) {
    using T = TListColumn;
    // The defaults repeat the field initialisers in the header, such as 50 for Width and -1 for
    // ImageIndex; change both together.
    B.Enum("Alignment", &T::GetAlignment, &T::SetAlignment, AlignmentNames).Default(int(taLeftJustify));
    B.Bool("AutoSize", &T::GetAutoSize, &T::SetAutoSize).Default(false);
    B.Str("Caption", &T::GetCaption, &T::SetCaption);
    B.Integer("ImageIndex", &T::GetImageIndex, &T::SetImageIndex).Default(-1);
    B.Integer("MaxWidth", &T::GetMaxWidth, &T::SetMaxWidth).Default(0);
    B.Integer("MinWidth", &T::GetMinWidth, &T::SetMinWidth).Default(0);
    B.Integer("Tag", &T::GetTag, &T::SetTag).Default(0);
    B.Integer("Width", &T::GetWidth, &T::SetWidth).Default(50);
})

ZQ_IMPLEMENT_CLASS(TListColumns, TOwnedCollection, ZQ_NO_PROPERTIES)

// The column joins its collection only when it is whole: joining tells the list view, which
// reads the column's settings.
TListColumn::TListColumn(TCollection* Collection) : TCollectionItem(nullptr)
{
    if (Collection)
        SetCollection(Collection);
}

TCustomListView* TListColumn::ListView() const
{
    auto* c = dynamic_cast<TListColumns*>(GetCollection());
    return c ? c->GetOwnerView() : nullptr;
}

void TListColumn::Assign(TPersistent* Source)
{
    if (auto* c = dynamic_cast<TListColumn*>(Source)) {
        // Writes the fields directly, not through the setters, so the whole copy ends in one
        // Changed call and the width is not clamped against this column's old limits.
        FCaption = c->FCaption;
        FWidth = c->GetWidth();
        FAlignment = c->FAlignment;
        FAutoSize = c->FAutoSize;
        FMinWidth = c->FMinWidth;
        FMaxWidth = c->FMaxWidth;
        FImageIndex = c->FImageIndex;
        FTag = c->FTag;
        Changed(false);
        return;
    }
    // A null source or one of another type ends up here.
    TCollectionItem::Assign(Source);
}

String TListColumn::GetDisplayName() const
{
    return FCaption.empty() ? TCollectionItem::GetDisplayName() : FCaption;
}

void TListColumn::SetCaption(const String& Value)
{
    if (FCaption == Value)
        return;
    FCaption = Value;
    Changed(false);
}

int TListColumn::GetWidth() const
{
    return FWidth;
}

// A maximum of 0 or less means no upper limit, and the minimum is applied last, so it wins a
// conflict: width 40 with maximum 30 and minimum 50 becomes 30, then 50.
int TListColumn::Clamped(int Width) const
{
    int w = std::max(0, Width);
    if (FMaxWidth > 0)
        w = std::min(w, FMaxWidth);
    return std::max(w, std::max(0, FMinWidth));
}

void TListColumn::SetWidth(int Value)
{
    // Clamping comes before the comparison: with width and maximum both 50, a request for 80
    // becomes 50 and causes no notification.
    Value = Clamped(Value);
    if (Value == FWidth)
        return;
    FWidth = Value;
    Changed(false);
}

void TListColumn::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    Changed(false);
}

void TListColumn::SetAutoSize(bool Value)
{
    if (FAutoSize == Value)
        return;
    FAutoSize = Value;
    Changed(false);
}

void TListColumn::SetMinWidth(int Value)
{
    if (FMinWidth == Value)
        return;
    FMinWidth = Value;
    // The current width must fit the new limit at once: width 50 with a new minimum of 80 becomes
    // 80.
    FWidth = Clamped(GetWidth());
    Changed(false);
}

void TListColumn::SetMaxWidth(int Value)
{
    if (FMaxWidth == Value)
        return;
    FMaxWidth = Value;
    FWidth = Clamped(GetWidth());
    Changed(false);
}

void TListColumn::SetImageIndex(int Value)
{
    if (FImageIndex == Value)
        return;
    FImageIndex = Value;
    Changed(false);
}

TListColumns::TListColumns(TCustomListView* AOwner)
    : TOwnedCollection(AOwner, TListColumn::StaticClass(), CollectionItemFactory<TListColumn>()),
      FView(AOwner)
{
}

void TListColumns::Update(TCollectionItem*)
{
    // The changed item is ignored; the view refreshes its columns as a whole.
    FView->UpdateColumns();
}
