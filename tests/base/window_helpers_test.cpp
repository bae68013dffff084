// The base package's window helpers: window-menu entries, bounds fitted to a screen area, a key
// copied with its types and order, objects kept in sub-keys, and the question whether to go on.
#include <gtest/gtest.h>

#include "base/ZQErrorAction.h"
#include "base/ZQException.h"
#include "base/ZQIntf.h"
#include "base/ZQKeyData.h"
#include "base/ZQMemoryStorage.h"
#include "base/ZQWindowMenu.h"
#include "base/ZQWindowRect.h"
#include "platform/vcl/Dialogs.h"

namespace {

// Each test builds what it needs on the spot (a menu, an in-memory storage or a small component),
// runs one helper and checks what is left behind. The storage has a single current key, so the
// tests move it with ZQOpenAbsoluteKey before they write or read, and they check that copying,
// storing and loading put it back. TKept supplies an object with data of its own for the key and
// interface tests. The last test answers the message dialog through a hook, which has to be
// removed before the test's variables go.
TEST(ZQWindowMenuEntries, AddChangeAndRemoveByIdLeavingOtherItemsAlone)
{
    TMenuItem parent(nullptr);
    auto* command = new TMenuItem(nullptr); // an item of the menu's own, not an entry
    command->SetCaption("New window");
    parent.Add(command);
    int clicks = 0;
    uint16_t a = ZQAddWindowMenuEntry(
        &parent, "Window 0", [&](TObject*) { ++clicks; }, true);
    uint16_t b = ZQAddWindowMenuEntry(&parent, "Window 1", nullptr, false);
    // Zero stands for no entry, which is also what adding to a null menu returns below, so a real
    // id has to differ from it.
    ASSERT_NE(a, 0);
    ASSERT_NE(a, b);
    EXPECT_EQ(parent.GetCount(), 3);
    EXPECT_TRUE(ZQFindWindowMenuEntry(&parent, a)->GetChecked());
    ZQFindWindowMenuEntry(&parent, a)->Click();
    EXPECT_EQ(clicks, 1);

    // A default String as caption means that the caption stays, so the check can be changed
    // without knowing the text.
    ZQChangeWindowMenuEntry(&parent, b, true, String()); // the check alone
    EXPECT_EQ(ZQFindWindowMenuEntry(&parent, b)->GetCaption(), "Window 1");
    EXPECT_TRUE(ZQFindWindowMenuEntry(&parent, b)->GetChecked());
    // Captions need not be unique: b takes the caption that a still has, and only the ids tell the
    // two apart.
    ZQChangeWindowMenuEntry(&parent, b, false, "Window 0");
    EXPECT_EQ(ZQFindWindowMenuEntry(&parent, b)->GetCaption(), "Window 0");

    ZQRemoveWindowMenuEntry(&parent, a);
    ZQRemoveWindowMenuEntry(&parent, a); // twice: nothing
    // Id 0 must match nothing. The plain command has no entry id, so a removal that took 0 for
    // "item without an id" would delete it here.
    ZQRemoveWindowMenuEntry(&parent, 0);
    EXPECT_EQ(parent.GetCount(), 2);
    EXPECT_EQ(parent.GetItem(0), command);
    EXPECT_EQ(ZQAddWindowMenuEntry(nullptr, "x", nullptr, false), 0);
    ZQChangeWindowMenuEntry(nullptr, b, true, "x");
    ZQRemoveWindowMenuEntry(nullptr, b);
}

TEST(ZQFitRectInto, MovesAndCutsARectangleOntoTheArea)
{
    struct TCase
    {
        const char* Name;
        TRect R, Expected;
    };
    const TRect area{0, 0, 1024, 740};
    // The first size is the wanted one and the minimum is 100 x 30. Off the right, 900 + 400 =
    // 1300 passes 1024, so the left edge becomes 1024 - 400 = 624 and the width stays. A width of
    // -20 and a height of 0 count as too small and grow to 100 and 30. In the last case the width
    // is INT32_MAX - INT32_MIN = 4294967295, which 32-bit arithmetic cannot hold.
    const TCase cases[] = {
        {"inside stays", Bounds(100, 100, 400, 300), Bounds(100, 100, 400, 300)},
        {"off the right moves left", Bounds(900, 100, 400, 300), Bounds(624, 100, 400, 300)},
        {"off the top moves down", Bounds(10, -500, 400, 300), Bounds(10, 0, 400, 300)},
        {"too large is cut", Bounds(-50000, 2000000000, 100000, 100000), Bounds(0, 0, 1024, 740)},
        {"too small grows", Bounds(10, 10, -20, 0), Bounds(10, 10, 100, 30)},
        {"extremes", TRect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, Bounds(0, 0, 1024, 740)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ZQFitRectInto(c.R, area, 100, 30), c.Expected) << c.Name;
}

TEST(ZQWindowRect, StoresFourValuesAndReadsThemOnlyWhenAllAreThere)
{
    auto storage = ZQCreateMemoryStorage();
    ZQStoreWindowRect(storage.Get(), "Main", Bounds(10, 20, 300, 200));
    EXPECT_EQ(storage->ReadInteger("MainLeft", 0), 10);
    EXPECT_EQ(storage->ReadInteger("MainHeight", 0), 200);
    TRect r{};
    EXPECT_TRUE(ZQReadWindowRect(storage.Get(), "Main", r));
    EXPECT_EQ(r, Bounds(10, 20, 300, 200));
    storage->DeleteValue("MainTop");
    // Known values go in first, so that a partial read would show: a function that wrote each side
    // as it found it would leave 10 in place of 1.
    r = TRect{1, 2, 3, 4};
    EXPECT_FALSE(ZQReadWindowRect(storage.Get(), "Main", r));
    EXPECT_EQ(r, (TRect{1, 2, 3, 4}));
}

TEST(ZQCopyAbsoluteKey, CopiesValuesWithTheirTypesAndSubKeysInOrder)
{
    auto s = ZQCreateMemoryStorage();
    // B is made before A, so creation order differs from alphabetical order and the name check
    // below can tell which of the two the copy kept.
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "From\\B", true));
    s->WriteDouble("d", 1.5);
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "From\\A\\Deep", true));
    s->WriteBoolean("b", true);
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "From", false));
    s->WriteString("s", "text");
    s->WriteInteger("i", -7);
    // The target already holds a sub-key, which the copy has to clear away; merging would leave
    // Old among the names.
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "To\\Old", true));
    // The current key lies outside both trees, so finding it current again after the copy shows
    // that the helper restored it.
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Here", true));

    ASSERT_TRUE(ZQCopyAbsoluteKey(s.Get(), "From", "To"));
    EXPECT_EQ(s->GetCurrentPath(), "Here");
    std::vector<String> names;
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "To", false));
    ZQReadSubKeyNames(s.Get(), names);
    EXPECT_EQ(names, (std::vector<String>{"B", "A"})) << "the old contents went, the order stayed";
    ZQReadValueNames(s.Get(), names);
    EXPECT_EQ(names, (std::vector<String>{"s", "i"}));
    // Asking for the type tells a true copy from one that turns the values into text.
    TZQValueType type;
    ASSERT_TRUE(s->GetValueType("i", type));
    EXPECT_EQ(type, vtInteger);
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "To\\A\\Deep", false));
    ASSERT_TRUE(s->GetValueType("b", type));
    EXPECT_EQ(type, vtBoolean);
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "To\\B", false));
    EXPECT_EQ(s->ReadDouble("d", 0), 1.5);
    // A successful copy replaces the target's contents, so the source has to be found before
    // anything in the target is deleted.
    EXPECT_FALSE(ZQCopyAbsoluteKey(s.Get(), "Missing", "To"));
    EXPECT_TRUE(s->KeyExists("\\To\\B")) << "a missing source changes nothing";
}

// A component with data of its own, kept in a sub-key.
class TKept : public TComponent, public IZQLoadStoreData
{
public:
    TKept() : TComponent(nullptr) {}
    String Value;
    // The default "?" makes a missing value visible, as it differs from the "v" that the test
    // stores.
    void LoadData(IZQValueStorage* S) override { Value = S->ReadString("Value", "?"); }
    void StoreData(IZQValueStorage* S) override { S->WriteString("Value", Value); }

protected:
    // The class answers for its own interface and leaves the rest to TComponent; without that last
    // call the inherited interfaces could no longer be found. The cast matters because the
    // interface is a second base, whose address inside the object differs from that of the object
    // itself.
    bool GetInterface(const TGUID& IID, void** Obj) override
    {
        if (IID == IZQLoadStoreData::IID) {
            *Obj = static_cast<IZQLoadStoreData*>(this);
            return true;
        }
        return TComponent::GetInterface(IID, Obj);
    }
};

TEST(ZQStoreToKey, WritesTheClassNameAndTheObjectsDataInASubKey)
{
    auto s = ZQCreateMemoryStorage();
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Window", true));
    TKept kept;
    kept.Value = "v";
    ZQStoreToKey(s.Get(), "Page 0", ZQObjAsIntf(&kept));
    EXPECT_EQ(s->GetCurrentPath(), "Window");
    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Window\\Page 0", false));
    // TKept declares no class name of its own, so the inherited one is written.
    EXPECT_EQ(s->ReadString("ClassName", ""), "TComponent");
    EXPECT_EQ(s->ReadString("Value", ""), "v");

    ASSERT_TRUE(ZQOpenAbsoluteKey(s.Get(), "Window", false));
    TKept back;
    String seenAt;
    // The callback runs while the sub-key is current, so LoadData can read its values by plain
    // names.
    EXPECT_TRUE(ZQLoadFromKey(s.Get(), "Page 0", [&](IZQValueStorage* S) {
        seenAt = S->GetCurrentPath();
        back.LoadData(S);
    }));
    EXPECT_EQ(seenAt, "Window\\Page 0");
    EXPECT_EQ(back.Value, "v");
    EXPECT_EQ(s->GetCurrentPath(), "Window");
    // For a missing sub-key the callback must not run at all; FAIL would report it.
    EXPECT_FALSE(ZQLoadFromKey(s.Get(), "Page 1", [](IZQValueStorage*) { FAIL(); }));
}

TEST(ZQCheckQueryInterface, AnswersTheInterfaceOrRaisesNamingTheRoutine)
{
    TKept kept;
    auto data = ZQCheckQueryInterface<IZQLoadStoreData>(ZQObjAsIntf(&kept), "Test.Routine");
    EXPECT_EQ(data.Get(), static_cast<IZQLoadStoreData*>(&kept));
    try {
        ZQCheckQueryInterface<IZQGetColor>(ZQObjAsIntf(&kept), "Test.Routine");
        ADD_FAILURE() << "no exception";
    } catch (const EZQException& E) {
        EXPECT_EQ(E.GetRoutineName(), "Test.Routine");
        EXPECT_NE(E.Message().find("Test.Routine"), String::npos);
    }
    // A null interface raises the same exception as an object that lacks the interface, so callers
    // have one failure to handle.
    EXPECT_THROW(ZQCheckQueryInterface<IZQGetColor>(nullptr, "Test.Routine"), EZQException);
}

TEST(ZQAskExceptionContinue, AsksOnlyWhenTheActionSaysSo)
{
    std::vector<String> asked;
    int answer = mrYes;
    // The hook takes the dialog's place. It captures answer by reference, so changing the variable
    // between calls changes the reply.
    ZQSetMessageDlgHook([&](const String& Msg, TMsgDlgType Type, TMsgDlgButtons Buttons, int) {
        asked.push_back(Msg);
        EXPECT_EQ(Type, mtConfirmation);
        EXPECT_TRUE(Buttons.Contains(mbYes) && Buttons.Contains(mbNo));
        return answer;
    });
    Exception e("Page 3 is broken");
    EXPECT_TRUE(ZQAskExceptionContinue(e, eaAsk, "Go on"));
    answer = mrNo;
    EXPECT_FALSE(ZQAskExceptionContinue(e, eaAsk, "Go on"));
    // Stop and continue decide by themselves: asked still holds two messages at the end, one for
    // each eaAsk call.
    EXPECT_FALSE(ZQAskExceptionContinue(e, eaStop, "Go on"));
    EXPECT_TRUE(ZQAskExceptionContinue(e, eaContinue, "Go on"));
    // The hook refers to local variables, so it must not stay installed after the test returns.
    ZQSetMessageDlgHook(nullptr);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Page 3 is broken\n\nGo on?");
}

} // namespace
