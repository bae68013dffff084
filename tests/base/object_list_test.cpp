/*
 * Exercises TZQObjectList in its variants: owning or not, sorted or not, with or without
 * duplicates, and holding interface references. The items raise a counter of the fixture when
 * built and lower it when destroyed, so a test can see whether the list freed an item, kept it or
 * left it to the caller. Contents are compared as plain vectors of the items' numbers. Items the
 * list refuses or gives up by extraction stay with the test, which must delete them itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/ZQCommon.h"

namespace {

// A numbered item that counts how many of its kind are alive.
struct TItem : TObject
{
    // The counter is the fixture's and is held by reference, so it must outlive the item.
    TItem(int V, int& Alive) : Value(V), FAlive(Alive) { ++FAlive; }
    ~TItem() override { --FAlive; }
    int Value;
    int& FAlive;
};

// Negative, zero or positive by the difference of the values; the test numbers are too small to
// overflow it.
int ByValue(TObject* A, TObject* B)
{
    return static_cast<TItem*>(A)->Value - static_cast<TItem*>(B)->Value;
}

// The cast is unchecked, so this may only be used on lists that hold nothing but TItem objects.
std::vector<int> Values(const TZQObjectList& L)
{
    std::vector<int> r;
    for (int32_t i = 0; i < L.GetCount(); ++i)
        r.push_back(static_cast<TItem*>(L.GetItem(i))->Value);
    return r;
}

class ObjectListTest : public ::testing::Test
{
protected:
    TItem* Item(int V) { return new TItem(V, Alive); }
    int Alive = 0;
};

TEST_F(ObjectListTest, OwningListFreesWhatItLosesButNotWhatIsExtracted)
{
    // Created outside the block because it has to outlive the list; the test deletes it at the
    // end.
    TItem* kept = Item(9);
    {
        TZQObjectList list(true);
        TItem* a = Item(1);
        list.Add(a);
        list.Add(Item(2));
        list.Add(kept);
        list.Add(Item(3));
        EXPECT_EQ(Alive, 4);
        list.Delete(1);
        EXPECT_EQ(Alive, 3);
        // Remove answers the index the item had. Item 1 stood at 0 and is freed, which leaves 9
        // and 3 alive.
        EXPECT_EQ(list.Remove(a), 0);
        EXPECT_EQ(Alive, 2);
        EXPECT_EQ(list.Extract(kept), kept);
        EXPECT_EQ(list.Extract(kept), nullptr);
        list.Delete(5); // out of range: ignored
        list.Delete(-1);
        EXPECT_EQ(Values(list), std::vector<int>{3});
    }
    EXPECT_EQ(Alive, 1); // the destructor freed 3, not the extracted 9
    delete kept;

    // The list does not own its items, so it may hold one on the stack; freeing it in Clear would
    // be an error.
    TZQObjectList notOwning(false);
    TItem item(1, Alive);
    notOwning.Add(&item);
    notOwning.Clear();
    EXPECT_EQ(Alive, 1);
}

TEST_F(ObjectListTest, GetItemAnswersNullOutsideTheRange)
{
    TZQObjectList list(true);
    list.Add(Item(1));
    EXPECT_NE(list.GetItem(0), nullptr);
    EXPECT_EQ(list.GetItem(1), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
}

TEST_F(ObjectListTest, SortedListInsertsAtTheSortedPlaceAfterEqualItems)
{
    // The flags are, in order, owning, accepting duplicates and sorted, followed by the compare
    // function.
    TZQObjectList list(true, true, true, ByValue);
    list.Add(Item(5));
    list.Add(Item(1));
    TItem* firstThree = Item(3);
    // The list holds 1 and 5 at this point, so 3 lands at index 1. The second 3 goes behind it to
    // index 2, although index 0 is asked for.
    EXPECT_EQ(list.Add(firstThree), 1);
    TItem* secondThree = Item(3);
    EXPECT_EQ(list.Insert(secondThree, 0), 2); // the index is the sort's, not the caller's
    EXPECT_EQ(list.Insert(Item(9), 0), 4);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 3, 5, 9}));
    EXPECT_EQ(list.GetItem(1), firstThree);
    EXPECT_EQ(list.GetItem(2), secondThree);
}

TEST_F(ObjectListTest, UnsortedInsertClampsTheIndex)
{
    TZQObjectList list(true);
    list.Add(Item(1));
    // -4 becomes 0 and 99 becomes the count, so the list grows from 1 to 0, 1 to 0, 1, 2. The 7
    // then goes in at index 1 as asked.
    EXPECT_EQ(list.Insert(Item(0), -4), 0);
    EXPECT_EQ(list.Insert(Item(2), 99), 2);
    EXPECT_EQ(list.Insert(Item(7), 1), 1);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 7, 1, 2}));
}

TEST_F(ObjectListTest, DuplicatesAreRefusedAndStayWithTheCaller)
{
    // The sorted and the unsorted list look for an equal item in different ways, so both have to
    // refuse it. The twin is another object with the same value, found only through the compare
    // function.
    for (bool sorted : {false, true}) {
        TZQObjectList list(true, false, sorted, ByValue);
        list.Add(Item(2));
        list.Add(Item(4));
        TItem* twin = Item(4);
        EXPECT_EQ(list.Add(twin), -1) << "sorted " << sorted;
        EXPECT_EQ(list.Insert(twin, 0), -1);
        EXPECT_EQ(list.GetCount(), 2);
        EXPECT_EQ(Alive, 3); // the list did not free the refused item
        delete twin;
        list.Clear();
        EXPECT_EQ(Alive, 0);
    }
    // Without a compare function only the same object is a duplicate.
    TZQObjectList byIdentity(false, false);
    // Equal values but two objects, so both are taken and only the second attempt with a is
    // refused.
    TItem a(1, Alive), b(1, Alive);
    EXPECT_EQ(byIdentity.Add(&a), 0);
    EXPECT_EQ(byIdentity.Add(&b), 1);
    EXPECT_EQ(byIdentity.Add(&a), -1);
}

// AddMany ends where adding the items one by one ends: the same items in the same order, the same
// ones refused. Items compare by their tens, so the units tell equal items apart.
TEST_F(ObjectListTest, AddManyEndsAsAddingOneByOne)
{
    auto byTens = [](TObject* A, TObject* B) {
        return static_cast<TItem*>(A)->Value / 10 - static_cast<TItem*>(B)->Value / 10;
    };
    struct TCase
    {
        const char* Name;
        bool Sorted, AcceptDuplicates;
    };
    for (TCase c : {TCase{"sorted, no duplicates", true, false}, TCase{"sorted, duplicates", true, true},
                    TCase{"unsorted, no duplicates", false, false}}) {
        // Index 0 keeps the outcome of adding one by one, index 1 that of AddMany.
        std::vector<int> values[2], refused[2];
        for (int bulk = 0; bulk < 2; ++bulk) {
            TZQObjectList list(true, c.AcceptDuplicates, c.Sorted, byTens);
            list.Add(Item(21));
            list.Add(Item(40));
            std::vector<TObject*> items;
            // Some items equal one already in the list, such as 22 and 21, others equal one from
            // the same batch, such as 31 and 30. Sorted without duplicates the result is 10, 21,
            // 30, 40, with 22, 41, 31, 12 and 23 refused in that order.
            for (int v : {30, 22, 41, 10, 31, 12, 23})
                items.push_back(Item(v));
            std::vector<TObject*> out;
            if (bulk)
                out = list.AddMany(items);
            else
                for (TObject* item : items)
                    if (list.Add(item) < 0)
                        out.push_back(item);
            values[bulk] = Values(list);
            // The refused items still belong to the caller. Deleting them here and letting the
            // list free the rest brings the counter back to 0.
            for (TObject* item : out) {
                refused[bulk].push_back(static_cast<TItem*>(item)->Value);
                delete item;
            }
        }
        EXPECT_EQ(values[1], values[0]) << c.Name;
        EXPECT_EQ(refused[1], refused[0]) << c.Name;
        EXPECT_EQ(Alive, 0) << c.Name;
    }
}

TEST_F(ObjectListTest, IndexOfNearestFindsTheNextItemInSortOrder)
{
    TZQObjectList list(true, true, true, ByValue);
    TItem probe(0, Alive);
    EXPECT_EQ(list.IndexOfNearest(&probe), -1);
    for (int v : {10, 20, 30})
        list.Add(Item(v));
    struct TCase
    {
        int Probe;
        int32_t Expected;
    };
    // The answer is the first item not below the probe, so 11 leads to 20 at index 1. Past the end
    // it is the last item: 99 gives index 2.
    for (TCase c : {TCase{5, 0}, TCase{10, 0}, TCase{11, 1}, TCase{20, 1}, TCase{29, 2}, TCase{99, 2}}) {
        probe.Value = c.Probe;
        EXPECT_EQ(list.IndexOfNearest(&probe), c.Expected) << c.Probe;
    }

    TZQObjectList unsorted(true, true, false, ByValue);
    for (int v : {30, 10, 20})
        unsorted.Add(Item(v));
    // An unsorted list has no neighbours to offer: an equal item is found where it stands,
    // anything else gives -1.
    probe.Value = 20;
    EXPECT_EQ(unsorted.IndexOfNearest(&probe), 2);
    probe.Value = 15;
    EXPECT_EQ(unsorted.IndexOfNearest(&probe), -1);
}

TEST_F(ObjectListTest, RotateMovesItemsTowardsTheEndAndWraps)
{
    struct TCase
    {
        int32_t Distance, From;
        std::vector<int> Expected;
    };
    // Distances wrap at the number of rotated items, so 7 on five items is the same as 2, and a
    // negative one moves towards the front. From leaves the items before it in place: from 3 only
    // the last two change places. A From outside the list, 5 or -1, changes nothing.
    const TCase cases[] = {
        {1, 0, {4, 0, 1, 2, 3}},  {2, 0, {3, 4, 0, 1, 2}}, {5, 0, {0, 1, 2, 3, 4}}, {7, 0, {3, 4, 0, 1, 2}},
        {-1, 0, {1, 2, 3, 4, 0}}, {1, 3, {0, 1, 2, 4, 3}}, {1, 5, {0, 1, 2, 3, 4}}, {1, -1, {0, 1, 2, 3, 4}},
    };
    for (const TCase& c : cases) {
        TZQObjectList list(true);
        for (int v = 0; v < 5; ++v)
            list.Add(Item(v));
        list.Rotate(c.Distance, c.From);
        EXPECT_EQ(Values(list), c.Expected) << "distance " << c.Distance << " from " << c.From;
    }
}

TEST_F(ObjectListTest, ExchangeSwapsAndSortedListsKeepTheirOrder)
{
    TZQObjectList list(true);
    for (int v : {1, 2, 3})
        list.Add(Item(v));
    list.Exchange(0, 2);
    list.Exchange(0, 7); // ignored
    EXPECT_EQ(Values(list), (std::vector<int>{3, 2, 1}));

    TZQObjectList sorted(true, true, true, ByValue);
    for (int v : {1, 2, 3})
        sorted.Add(Item(v));
    // Both calls would break the sort order that later insertions rely on, so a sorted list
    // ignores them.
    sorted.Exchange(0, 2);
    sorted.Rotate(1, 0);
    EXPECT_EQ(Values(sorted), (std::vector<int>{1, 2, 3}));
}

TEST_F(ObjectListTest, SwitchingSortedOnSortsStably)
{
    // Compares the tens only, so that 11 and 12 are equal.
    auto byTens = [](TObject* A, TObject* B) {
        return static_cast<TItem*>(A)->Value / 10 - static_cast<TItem*>(B)->Value / 10;
    };
    TZQObjectList list(true, true, false, byTens);
    for (int v : {31, 12, 35, 11, 20})
        list.Add(Item(v));
    list.SetSorted(true);
    EXPECT_TRUE(list.GetSorted());
    EXPECT_EQ(Values(list), (std::vector<int>{12, 11, 20, 31, 35})); // equal tens keep their order
    // 15 equals 12 and 11 by its tens and goes behind them, so adding follows the same rule as the
    // sort.
    list.Add(Item(15));
    EXPECT_EQ(Values(list), (std::vector<int>{12, 11, 15, 20, 31, 35}));
}

// An item that takes itself out of the list when it dies, as window list members do.
struct TSelfRemoving : TObject
{
    explicit TSelfRemoving(TZQObjectList& L) : List(L) {}
    // This calls back into the list that is freeing the item. The list has to take an item out
    // before deleting it, or Remove would find it again and free it a second time.
    ~TSelfRemoving() override { List.Remove(this); }
    TZQObjectList& List;
};

TEST_F(ObjectListTest, ItemsThatRemoveThemselvesWhenFreedSurviveClearAndDelete)
{
    TZQObjectList list(true);
    for (int i = 0; i < 3; ++i)
        list.Add(new TSelfRemoving(list));
    list.Delete(1);
    EXPECT_EQ(list.GetCount(), 2);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

// Counts its interface references and never frees itself, so the test can look afterwards.
struct TCounted : TObject, IInterface
{
    // Refuses whatever interface is asked for, so the list has to count through IInterface itself.
    HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
    int32_t _AddRef() override { return ++Refs; }
    int32_t _Release() override { return --Refs; }
    int32_t Refs = 0;
};

TEST_F(ObjectListTest, RefCountedListHoldsOneReferencePerItem)
{
    TCounted a, b;
    {
        // The last argument turns reference counting on. The list is also told to own its items,
        // to show that it still only releases them.
        TZQObjectList list(true, true, false, nullptr, true);
        list.Add(&a);
        list.Add(&b);
        EXPECT_EQ(a.Refs, 1);
        list.Delete(0);
        EXPECT_EQ(a.Refs, 0); // released, not deleted: OwnsItems has no say here
        EXPECT_EQ(list.Extract(&b), &b);
        EXPECT_EQ(b.Refs, 1); // the caller inherits the list's reference
        // Added once more so that the destructor has a reference to release.
        list.Add(&a);
    }
    EXPECT_EQ(a.Refs, 0);

    TZQObjectList list(false, true, false, nullptr, true);
    TItem plain(1, Alive);
    // TItem has no IInterface and cannot be counted, so Add raises and the list stays as it was.
    EXPECT_THROW(list.Add(&plain), EZQException);
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
