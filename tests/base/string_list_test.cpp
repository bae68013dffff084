/*
 * Checks how TZQStringList finds the nearest entry in sorted and unsorted lists, and whether it
 * frees the objects attached to its lines. Each test builds its own lists, and object lifetime is
 * observed through a shared counter.
 */
#include <gtest/gtest.h>

#include "base/ZQCommon.h"

namespace {

TEST(ZQStringList, IndexOfNearestInSortedListFindsTheNextEntry)
{
    TZQStringList list(false, true);
    EXPECT_EQ(list.IndexOfNearest("x"), -1);
    list.AddStrings({"beta", "Alpha", "delta"});
    struct TCase
    {
        const char* Text;
        int32_t Expected;
    };
    // The sorted order ignores case: Alpha, beta, delta. "c" belongs before delta and gives 2,
    // while "zzz" lies past the end and gets the last index, also 2.
    for (TCase c :
         {TCase{"", 0}, TCase{"al", 0}, TCase{"ALPHA", 0}, TCase{"b", 1}, TCase{"c", 2}, TCase{"zzz", 2}})
        EXPECT_EQ(list.IndexOfNearest(c.Text), c.Expected) << c.Text;
}

TEST(ZQStringList, IndexOfNearestInUnsortedListNeedsTheEntryItself)
{
    TZQStringList list(false, false, dupAccept);
    list.AddStrings({"delta", "Alpha", "delta"});
    EXPECT_EQ(list.IndexOfNearest("alpha"), 1);
    EXPECT_EQ(list.IndexOfNearest("al"), -1);
}

struct TTracked : TObject
{
    explicit TTracked(int& Alive) : FAlive(Alive) { ++FAlive; }
    ~TTracked() override { --FAlive; }
    int& FAlive;
};

TEST(ZQStringList, FreeObjectsDecidesWhetherObjectsDieWithTheirLines)
{
    int alive = 0;
    {
        TZQStringList owning(true);
        owning.AddObject("a", new TTracked(alive));
        owning.AddObject("b", new TTracked(alive));
        owning.Delete(0);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);

    // This object lives on the stack, so a list that freed it would delete memory it may not.
    TTracked kept(alive);
    {
        TZQStringList list;
        EXPECT_FALSE(list.GetFreeObjects());
        list.AddObject("a", &kept);
    }
    EXPECT_EQ(alive, 1);
}

} // namespace
