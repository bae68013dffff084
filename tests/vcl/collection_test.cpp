/*
 * Checks how a collection reports changes to its Update hook, and how it keeps indexes, IDs and
 * name paths right while items move, go and are copied. The watched collection counts the reports,
 * while the tests change columns both through the collection and through the items themselves.
 */
#include <gtest/gtest.h>

#include "FormTestClasses.h"

namespace {

// Counts Update calls and remembers the item each one named.
class TWatchedCollection : public TCollection
{
public:
    TWatchedCollection() : TCollection(TTestColumn::StaticClass(), CollectionItemFactory<TTestColumn>()) {}
    int Updates = 0;
    TCollectionItem* LastItem = nullptr;

protected:
    void Update(TCollectionItem* Item) override
    {
        ++Updates;
        LastItem = Item;
    }
};

TTestColumn* Column(TCollection& C, int I)
{
    // The cast is unchecked, so C must hold TTestColumn items.
    return static_cast<TTestColumn*>(C.GetItem(I));
}

TEST(Collection, ItemsReportChangesAndBracketsHoldThem)
{
    TWatchedCollection c;
    auto* a = static_cast<TTestColumn*>(c.Add());
    EXPECT_EQ(c.Updates, 1);
    a->SetWidth(5);
    EXPECT_EQ(c.Updates, 2);
    EXPECT_EQ(c.LastItem, a); // one item changed
    c.BeginUpdate();
    // Three changes inside the bracket give one report at its end, so the count goes from 2 to 3.
    c.Add();
    c.Add();
    a->SetTitle("x");
    EXPECT_EQ(c.Updates, 2);
    c.EndUpdate();
    EXPECT_EQ(c.Updates, 3);
    EXPECT_EQ(c.LastItem, nullptr); // everything may have changed

    // The last of three items moves to the front and pushes a from index 0 to 1. Deleting the
    // front item moves a back, but its ID stays.
    Column(c, 2)->SetIndex(0);
    EXPECT_EQ(Column(c, 1), a);
    EXPECT_EQ(a->GetIndex(), 1);
    int id = a->GetID();
    c.Delete(0);
    EXPECT_EQ(c.GetCount(), 2);
    EXPECT_EQ(c.FindItemID(id), a);
    delete a; // an item freed on its own leaves its collection
    EXPECT_EQ(c.GetCount(), 1);
    EXPECT_THROW(c.GetItem(1), EListError);
}

TEST(Collection, AssignCopiesItemsAndNamePathsFollowTheOwner)
{
    TTestForm form(nullptr);
    form.SetName("Form1");
    auto* w = new TTestWidget(&form);
    w->SetName("Grid");
    TWatchedCollection src;
    static_cast<TTestColumn*>(src.Add())->SetTitle("A");
    static_cast<TTestColumn*>(src.Add())->SetWidth(7);
    // Assign must replace this item: the count becomes 2, not 3.
    w->GetColumns()->Add();
    w->GetColumns()->Assign(&src);
    ASSERT_EQ(w->GetColumns()->GetCount(), 2);
    EXPECT_EQ(Column(*w->GetColumns(), 0)->GetTitle(), "A");
    EXPECT_EQ(Column(*w->GetColumns(), 1)->GetWidth(), 7);
    EXPECT_EQ(w->GetColumns()->GetItem(1)->GetNamePath(), "Form1.Grid.Columns[1]");
    TStringList notACollection;
    EXPECT_THROW(w->GetColumns()->Assign(&notACollection), EConvertError);
}

} // namespace
