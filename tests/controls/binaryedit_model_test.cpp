// The binary editor without a window: digit entry, cursor clamps, undo, stream size, the events
// and what every failing stream call leaves behind.
#include <fcntl.h>
#include <future>
#include <memory>
#include <sys/stat.h>

#include "binaryedit_fixture.h"
#include "tests/support/TempFolder.h"

namespace {

// One digit typed over one byte. EditDigit counts from the left starting at 0, so it runs to 1 in
// hex and to 2 in decimal. In decimal, 7 is taken as 007: a 3 at index 0 gives 307, which is
// clamped to 255, while a 0 at index 1 of 255 gives 205.
struct TDigitCase
{
    TNumberFormat Format;
    uint8_t Old;
    int32_t EditDigit;
    char Ch;
    uint8_t New;
};

// The first digit replaces the high nibble, the second the low one; a decimal text above 255
// becomes 255.
const TDigitCase DigitCases[] = {
    {nfHex, 0x4F, 0, 'A', 0xAF}, {nfHex, 0xAF, 1, '3', 0xA3}, {nfHex, 0x00, 1, 'F', 0x0F},
    {nfDec, 7, 0, '3', 255},     {nfDec, 255, 1, '0', 205},   {nfDec, 205, 2, '9', 209},
    {nfDec, 255, 0, '1', 155},   {nfDec, 0, 2, '9', 9},
};

TEST(BinaryEditDigits, CompositionTable)
{
    for (const TDigitCase& c : DigitCases)
        EXPECT_EQ(ZQBinEditComposeDigit(c.Old, Char(c.Ch), c.Format, c.EditDigit), c.New)
            << "format " << c.Format << ", old " << int(c.Old) << ", digit " << c.EditDigit << ", '" << c.Ch
            << "'";
}

TEST(BinaryEditDigits, TextsAndAcceptedCharacters)
{
    // The texts have a fixed width, two digits in hex and three in decimal, padded with zeros.
    // That is what lets a digit index name the same place in every byte, however small its value.
    EXPECT_EQ(ZQBinEditByteText(10, nfHex), "0A");
    EXPECT_EQ(ZQBinEditByteText(255, nfHex), "FF");
    EXPECT_EQ(ZQBinEditByteText(7, nfDec), "007");
    EXPECT_EQ(ZQBinEditByteText(255, nfDec), "255");
    EXPECT_TRUE(ZQBinEditIsDigit('F', nfHex));
    EXPECT_FALSE(ZQBinEditIsDigit('F', nfDec));
    EXPECT_FALSE(ZQBinEditIsDigit('G', nfHex));
    EXPECT_FALSE(ZQBinEditIsDigit('a', nfHex)); // key codes of letters are upper case
    EXPECT_TRUE(ZQBinEditIsDigit('0', nfDec));
}

// An editor without parent, so without a window, on a 32-byte test stream.
class BinaryEditModel : public BinaryEditTest
{
protected:
    void SetUp() override
    {
        BinaryEditTest::SetUp();
        E = std::make_unique<TZQBinaryEdit>(nullptr);
        Watch(E.get());
        E->OnStreamContentsChanged = [this](TZQBinaryEdit* Sender, int64_t P, uint8_t V, uint8_t O) {
            EXPECT_EQ(Sender, E.get());
            Changes.push_back({P, V, O});
        };
        E->OnAfterUndo = [this](TZQBinaryEdit*, int64_t P, uint8_t V, uint8_t O) {
            Undos.push_back({P, V, O});
        };
        E->SetStream(S.Get());
        // Attaching a stream reports cursor position 0 even on a new editor, so the recorded moves
        // are emptied afterwards and each test starts with an empty list.
        Moves.clear();
    }
    void TearDown() override
    {
        // The editor is destroyed here rather than with the fixture's members. Those go in reverse
        // order of declaration, so Changes and Undos would be gone before the editor whose
        // handlers append to them.
        E.reset();
        BinaryEditTest::TearDown();
    }
    // A key as the window would deliver it (no modifiers held).
    void Key(Word Vk) { E->Perform(WM_KEYDOWN, Vk, 0); }
    // Each character is sent as a virtual key code, which matches only for 0 to 9 and upper case A
    // to Z. A lower case a has the value of VK_NUMPAD1, not of the key A, so hex digits must be
    // given in upper case.
    void Type(const char* Digits)
    {
        for (const char* d = Digits; *d; ++d)
            Key(Word(*d));
    }
    // Lists the undo entries from the oldest at index 0 to the newest, each with its position and
    // the value to put back. Undo takes from the end of this list.
    std::vector<std::pair<int64_t, uint8_t>> UndoEntries() const
    {
        std::vector<std::pair<int64_t, uint8_t>> r;
        for (int32_t i = 0; i < E->GetUndoCount(); ++i)
            r.emplace_back(E->GetUndoEntry(i)->GetStreamPosition(), E->GetUndoEntry(i)->GetOriginalValue());
        return r;
    }

    // One content or undo event, with the fields in the order of the event's parameters. The
    // defaulted comparison lets whole vectors of events be checked at once, including their order
    // and number.
    struct TChange
    {
        int64_t Position;
        uint8_t Value, OriginalValue;
        bool operator==(const TChange&) const = default;
    };
    // Declared before the editor and therefore destroyed after it. The editor counts a reference
    // of its own, so a test may also hand it a local stream that goes out of scope first.
    TTestStreamRef S{32};
    std::unique_ptr<TZQBinaryEdit> E;
    std::vector<TChange> Changes, Undos;
};

TEST_F(BinaryEditModel, HexDigitsReplaceHighThenLowNibbleAndUndoStepByStep)
{
    S->Put(4, 0x4F);
    E->SetCursorPosition(4);
    Type("A");
    EXPECT_EQ(S->At(4), 0xAF);
    EXPECT_EQ(E->GetCursorPosition(), 4);
    EXPECT_EQ(E->GetEditDigit(), 1);
    Type("3");
    EXPECT_EQ(S->At(4), 0xA3);
    EXPECT_EQ(E->GetCursorPosition(), 5);
    EXPECT_EQ(E->GetEditDigit(), 0);
    // Each digit has its own entry holding the value from just before it, so the second one stores
    // the half-typed AF and not the 4F the byte began with.
    EXPECT_EQ(UndoEntries(), (std::vector<std::pair<int64_t, uint8_t>>{{4, 0x4F}, {4, 0xAF}}));
    EXPECT_EQ(Changes, (std::vector<TChange>{{4, 0xAF, 0x4F}, {4, 0xA3, 0xAF}}));

    // Drops the advance to byte 5 made by the second digit, so that only the moves caused by undo
    // are counted.
    Moves.clear();
    EXPECT_TRUE(E->Undo());
    EXPECT_EQ(S->At(4), 0xAF);
    EXPECT_EQ(E->GetCursorPosition(), 4);
    EXPECT_EQ(Moves, std::vector<int64_t>{4});
    EXPECT_TRUE(E->Undo());
    EXPECT_EQ(S->At(4), 0x4F);
    EXPECT_EQ(E->GetCursorPosition(), 4);
    EXPECT_EQ(Moves, std::vector<int64_t>{4}); // the cursor was on 4 already
    // The undo event reports the replaced value, then the restored one.
    EXPECT_EQ(Undos, (std::vector<TChange>{{4, 0xA3, 0xAF}, {4, 0xAF, 0x4F}}));
    EXPECT_FALSE(E->Undo());
    EXPECT_EQ(Changes.size(), 2u); // undo fires no content event
}

TEST_F(BinaryEditModel, DecimalDigitsPassThroughClampedValues)
{
    E->SetNumberFormat(nfDec);
    S->Put(0, 7);
    // Each digit works on the stored byte, not on the text typed so far: 007 becomes 307 and is
    // stored as 255, then 0 makes it 205 and 9 makes it 209. Each intermediate value is a real
    // write with its own undo entry.
    Type("3");
    EXPECT_EQ(S->At(0), 255);
    Type("0");
    EXPECT_EQ(S->At(0), 205);
    Type("9");
    EXPECT_EQ(S->At(0), 209);
    EXPECT_EQ(UndoEntries(), (std::vector<std::pair<int64_t, uint8_t>>{{0, 7}, {0, 255}, {0, 205}}));
    EXPECT_EQ(E->GetCursorPosition(), 1);
    // Digits within a byte fire no cursor event; only the third one, which moves on to byte 1,
    // does.
    EXPECT_EQ(Moves, std::vector<int64_t>{1});
}

TEST_F(BinaryEditModel, ADigitThatIsAlreadyThereOnlyAdvances)
{
    S->Put(0, 0x5A);
    Type("5");
    EXPECT_EQ(E->GetEditDigit(), 1);
    // The high nibble of 5A is 5 already, so the composed byte equals the stored one and the
    // write, the undo entry and the event are all skipped. Put fills the stream directly and does
    // not count as a write.
    EXPECT_EQ(S->Writes, 0);
    EXPECT_EQ(E->GetUndoCount(), 0);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(BinaryEditModel, TheLastDigitOfTheLastByteStartsThatByteAgain)
{
    E->SetCursorPosition(31);
    Type("12");
    EXPECT_EQ(S->At(31), 0x12);
    EXPECT_EQ(E->GetCursorPosition(), 31);
    EXPECT_EQ(E->GetEditDigit(), 0);
    // There is no byte 32 to move to, so the cursor stays on 31 with digit index 0. The next digit
    // therefore replaces the high nibble again, turning 12 into 32.
    Type("3");
    EXPECT_EQ(S->At(31), 0x32);
}

TEST_F(BinaryEditModel, SwitchingTheFormatKeepsTheDigitIndexWhileItFits)
{
    E->SetNumberFormat(nfDec);
    Type("00");
    EXPECT_EQ(E->GetEditDigit(), 2);
    E->SetNumberFormat(nfHex); // two digits only: start the byte again
    EXPECT_EQ(E->GetEditDigit(), 0);
    EXPECT_EQ(E->GetRadixWidth(), 2);
    Type("C");
    EXPECT_EQ(E->GetEditDigit(), 1);
    // Index 1 exists in both formats and is kept. Index 2 above exists only in decimal and had to
    // be reset.
    E->SetNumberFormat(nfDec);
    EXPECT_EQ(E->GetEditDigit(), 1);
    EXPECT_EQ(E->GetRadixWidth(), 3);
}

TEST_F(BinaryEditModel, ReadOnlyRefusesDigitsButUndoWorks)
{
    Type("7");
    // Holds only if the 7 really changed the byte, since a digit that is already there records
    // nothing to undo.
    ASSERT_EQ(E->GetUndoCount(), 1);
    E->SetReadOnly(true);
    uint8_t before = S->At(0);
    Type("1");
    EXPECT_EQ(S->At(0), before);
    // A refused digit does not advance the index either; the 1 is left over from the 7 typed
    // before the editor became read-only.
    EXPECT_EQ(E->GetEditDigit(), 1);
    EXPECT_TRUE(E->Undo());
    EXPECT_EQ(S->At(0), TTestStream::Pattern(0));
}

TEST_F(BinaryEditModel, UndoAllGoesBackInReverseAndEndsOnTheOldestChange)
{
    const std::pair<int64_t, const char*> edits[] = {{5, "A"}, {9, "B"}, {5, "C"}};
    for (auto [p, digit] : edits) {
        E->SetCursorPosition(p);
        Type(digit);
        // Left also moves the cursor, here to the byte before, but the next pass sets the position
        // anyway.
        E->Perform(WM_KEYDOWN, VK_LEFT, 0); // digit index back to 0 for the next change
    }
    Moves.clear();
    EXPECT_TRUE(E->UndoAll());
    std::vector<int64_t> order;
    for (const TChange& u : Undos)
        order.push_back(u.Position);
    // Byte 5 was changed twice, and its second entry holds the value left by the A. Only going
    // from newest to oldest ends on the original byte; the other way round would leave the A in
    // place.
    EXPECT_EQ(order, (std::vector<int64_t>{5, 9, 5}));
    EXPECT_EQ(S->At(5), TTestStream::Pattern(5));
    EXPECT_EQ(S->At(9), TTestStream::Pattern(9));
    EXPECT_EQ(E->GetCursorPosition(), 5);
    // Three changes are undone but the cursor fires once, for its final position, and not for each
    // step.
    EXPECT_EQ(Moves, std::vector<int64_t>{5});
    EXPECT_EQ(E->GetEditDigit(), 0);

    E->SetCursorPosition(20);
    Moves.clear();
    EXPECT_FALSE(E->UndoAll());
    EXPECT_EQ(E->GetCursorPosition(), 20);
    EXPECT_TRUE(Moves.empty());
}

TEST_F(BinaryEditModel, CursorClampsAndItsEvent)
{
    // The requested position is compared with the current one before it is clamped. As -5 differs
    // from 0, the event fires with 0 although the cursor has not moved.
    E->SetCursorPosition(-5);
    EXPECT_EQ(E->GetCursorPosition(), 0);
    E->SetCursorPosition(32 + 10);
    EXPECT_EQ(E->GetCursorPosition(), 31);
    E->SetCursorPosition(32 + 10); // differs from 31: fires although the clamp gives 31 again
    EXPECT_EQ(E->GetCursorPosition(), 31);
    E->SetCursorPosition(31); // the current value: nothing
    EXPECT_EQ(Moves, (std::vector<int64_t>{0, 31, 31}));
}

TEST_F(BinaryEditModel, ShrinkingTheStreamThinsUndoAndClampsQuietly)
{
    for (int64_t p : {3, 20, 10, 25}) {
        E->SetCursorPosition(p);
        Type("F");
    }
    E->SetCursorPosition(28);
    int32_t digit = E->GetEditDigit();
    Moves.clear();
    // Positions 0 to 9 remain, so the entry for byte 10 goes as well as those for 20 and 25.
    // Entries are dropped by position, not by age: 10 was changed before 25.
    E->SetStreamSize(10);
    EXPECT_EQ(S->Size(), 10);
    EXPECT_EQ(UndoEntries(), (std::vector<std::pair<int64_t, uint8_t>>{{3, TTestStream::Pattern(3)}}));
    EXPECT_EQ(E->GetCursorPosition(), 9);
    EXPECT_TRUE(Moves.empty());
    EXPECT_EQ(E->GetEditDigit(), digit);
    // The division rounds up so that a partly filled last line counts. With 8 bytes a line, 10
    // bytes would take (10 + 7) / 8 = 2 lines.
    EXPECT_EQ(E->GetLineCount(), (10 + E->GetBytesPerLine() - 1) / E->GetBytesPerLine());

    // A negative size counts as 0. With no byte left the cursor rests on 0, not on the last
    // position, which would be -1.
    E->SetStreamSize(-4);
    EXPECT_EQ(S->Size(), 0);
    EXPECT_EQ(E->GetUndoCount(), 0);
    EXPECT_EQ(E->GetCursorPosition(), 0);
}

TEST_F(BinaryEditModel, NoOrEmptyStreamEditsNothing)
{
    // Run for both a missing and an empty stream, which must behave alike: the cursor cannot leave
    // 0, and digits neither advance the index nor record anything.
    auto expectInert = [&] {
        E->SetCursorPosition(7);
        EXPECT_EQ(E->GetCursorPosition(), 0);
        Type("12");
        EXPECT_EQ(E->GetUndoCount(), 0);
        EXPECT_EQ(E->GetEditDigit(), 0);
        EXPECT_FALSE(E->Undo());
        EXPECT_FALSE(E->UndoAll());
        EXPECT_EQ(E->GetStreamSize(), 0);
    };
    E->SetStream(nullptr);
    expectInert();
    TTestStreamRef empty(0);
    E->SetStream(empty.Get());
    expectInert();
    EXPECT_EQ(empty->Writes, 0);
}

TEST_F(BinaryEditModel, ANewStreamStartsAfreshAndTheOldOneIsReleased)
{
    E->SetCursorPosition(12);
    Type("1");
    Moves.clear();
    TTestStreamRef other(8);
    E->SetStream(other.Get());
    // One reference belongs to the test and one to the editor.
    EXPECT_EQ(other->GetRefCount(), 2);
    EXPECT_EQ(S->GetRefCount(), 1); // only the test holds the old one
    EXPECT_EQ(E->GetCursorPosition(), 0);
    EXPECT_EQ(E->GetEditDigit(), 0);
    EXPECT_EQ(E->GetUndoCount(), 0);
    EXPECT_EQ(E->GetTopLine(), 0);
    EXPECT_EQ(Moves, std::vector<int64_t>{0}); // fired although the cursor was 0 before the reset too
    E->SetStream(other.Get());                 // the same reference: nothing
    EXPECT_EQ(Moves.size(), 1u);
    E->SetStream(nullptr);
    EXPECT_EQ(other->GetRefCount(), 1);
}

// ---- Failing streams -------------------------------------------------------------------------

// The routine named by the error.
template <typename F> String ErrorContext(F Action)
{
    try {
        Action();
    } catch (const EZQException& e) {
        return e.GetRoutineName();
    }
    // A call that throws nothing yields this text, so the comparison fails with a readable
    // message. Exceptions of other types are not caught here and fail the test on their own.
    return "(no error)";
}

TEST_F(BinaryEditModel, SetStreamThatCannotSeekIsHeldButResetsNothing)
{
    E->SetCursorPosition(6);
    Type("1");
    Moves.clear();
    TTestStreamRef bad(16);
    bad->FailSeek = true;
    EXPECT_EQ(ErrorContext([&] { E->SetStream(bad.Get()); }), "SetStream");
    // The new stream is taken over before the seek that fails, while undo list, cursor and digit
    // index are reset only after it. The caller thus finds the new stream together with the state
    // of the old one.
    EXPECT_EQ(E->GetStream(), bad.Get());
    EXPECT_EQ(E->GetUndoCount(), 1);
    EXPECT_EQ(E->GetCursorPosition(), 6);
    EXPECT_EQ(E->GetEditDigit(), 1);
    EXPECT_TRUE(Moves.empty());
}

TEST_F(BinaryEditModel, FailedResizeKeepsEveryChangeUndoableAndTheCursor)
{
    for (int64_t p : {2, 30}) {
        E->SetCursorPosition(p);
        Type("A");
    }
    // Sets the cursor again, so the check below does not depend on whether the last digit moved it
    // on.
    E->SetCursorPosition(30);
    int64_t lines = E->GetLineCount();
    S->FailSetSize = true;
    EXPECT_EQ(ErrorContext([&] { E->SetStreamSize(8); }), "SetStreamSize");
    // The entry for byte 30 lies beyond the 8 bytes asked for. It survives because entries are
    // dropped only once the stream has really been resized.
    EXPECT_EQ(E->GetUndoCount(), 2);
    EXPECT_EQ(E->GetCursorPosition(), 30);
    EXPECT_EQ(E->GetLineCount(), lines);
    S->FailSetSize = false;
    EXPECT_TRUE(E->Undo()); // the change beyond the size asked for is still there to undo
    EXPECT_EQ(S->At(30), TTestStream::Pattern(30));
    EXPECT_EQ(E->GetUndoCount(), 1);
}

TEST_F(BinaryEditModel, FailedDigitEntryChangesNothingItDidNotFinish)
{
    E->SetCursorPosition(3);
    // Runs through the fault switches by pointer to member, one at a time, so that each step of
    // the entry fails once on its own. The error must reach the caller of Perform, and nothing may
    // be recorded for the unfinished digit.
    for (bool TTestStream::*fault :
         {&TTestStream::FailSeek, &TTestStream::FailRead, &TTestStream::FailWrite}) {
        S.Object->*fault = true;
        EXPECT_EQ(ErrorContext([&] { Type("9"); }), "TZQBinaryEdit.KeyDown");
        S.Object->*fault = false;
        EXPECT_EQ(S->At(3), TTestStream::Pattern(3));
        EXPECT_EQ(E->GetUndoCount(), 0);
        EXPECT_EQ(E->GetEditDigit(), 0);
        EXPECT_EQ(E->GetCursorPosition(), 3);
        EXPECT_TRUE(Changes.empty());
    }
}

TEST_F(BinaryEditModel, FailedUndoKeepsItsEntry)
{
    Type("4");
    for (bool TTestStream::*fault :
         {&TTestStream::FailSeek, &TTestStream::FailRead, &TTestStream::FailWrite}) {
        S.Object->*fault = true;
        EXPECT_EQ(ErrorContext([&] { E->Undo(); }), "DoLastUndo");
        S.Object->*fault = false;
        // An entry may leave the list only after its byte is restored. Otherwise a failed attempt
        // would lose the original value, and the successful undo after the loop would have nothing
        // to work on.
        EXPECT_EQ(E->GetUndoCount(), 1);
        EXPECT_TRUE(Undos.empty());
    }
    EXPECT_TRUE(E->Undo());
    EXPECT_EQ(S->At(0), TTestStream::Pattern(0));
}

TEST_F(BinaryEditModel, OpenFileReadOnlyAndMissing)
{
    TTempFolder dir;
    String name = dir.File("data.bin");
    TTempFolder::WriteBytes(name, String("\x10\x20\x30", 3));
    E->OpenFile(name, true);
    EXPECT_EQ(E->GetStreamSize(), 3);
    EXPECT_FALSE(E->GetReadOnly());        // opening read-only does not set the property
    // The first byte is 10, so a 7 makes it 70 and needs a write. A 1 would match the digit
    // already there and only advance, without an error.
    EXPECT_THROW(Type("7"), EZQException); // the first digit that changes a byte writes
    EXPECT_EQ(TTempFolder::ReadBytes(name), String("\x10\x20\x30", 3));
    EXPECT_EQ(E->GetUndoCount(), 0);

    // The read-only stream denies writers: it has to go before the file opens for writing.
    EXPECT_THROW(E->OpenFile(name, false), EFOpenError);
    E->SetStream(nullptr);
    E->OpenFile(name, false);
    E->SetCursorPosition(1);
    Type("F");
    EXPECT_EQ(TTempFolder::ReadBytes(name), String("\x10\xF0\x30", 3));
    IStream* open = E->GetStream();
    EXPECT_THROW(E->OpenFile(dir.File("missing.bin"), false), EFOpenError);
    // The file is opened before the current stream is given up, so a failure leaves the stream,
    // the cursor and the undo entry from the F as they were.
    EXPECT_EQ(E->GetStream(), open);
    EXPECT_EQ(E->GetCursorPosition(), 1);
    EXPECT_EQ(E->GetUndoCount(), 1);
}

TEST_F(BinaryEditModel, ANamedPipeIsRefusedAtOnce)
{
    TTempFolder dir;
    const String fifo = dir.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    IStream* open = E->GetStream();
    for (bool readOnly : {true, false}) {
        // Opening a pipe for reading waits for a writer; should the editor do that, a writer
        // comes after five seconds and lets it go, and the test fails instead of hanging.
        auto opening = std::async(std::launch::async, [&] {
            // Runs on another thread while the test only waits, so the editor is never used by
            // both at once. The outcome comes back as text; "opened" would fail the message checks
            // below.
            try {
                E->OpenFile(fifo, readOnly);
                return String("opened");
            } catch (const EFOpenError& e) {
                return e.Message();
            }
        });
        if (opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // With O_NONBLOCK this open fails at once when no reader is waiting, instead of
            // blocking in its turn; hence the check before closing.
            int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            // The other thread must finish before the test returns: it uses local variables by
            // reference, and the future's destructor would wait for it anyway. The writer stays
            // open until then.
            opening.wait();
            if (writer >= 0)
                ::close(writer);
            FAIL() << "opening a named pipe blocked";
        }
        String message = opening.get();
        EXPECT_NE(message.find("\"" + fifo + "\""), String::npos) << message;
        EXPECT_NE(message.find("not a regular file or a block device"), String::npos) << message;
    }
    EXPECT_EQ(E->GetStream(), open);
}

} // namespace
