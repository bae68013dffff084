// IStream over the framework's streams, and the base package's stream helpers: adapter lifetime,
// result codes instead of exceptions, sizes, checked transfers and 64-bit file positions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/ZQDrawing.h"
#include "base/ZQInterfacedObject.h"
#include "base/ZQStreamAdapter.h"
#include "base/ZQStreamUtils.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/Graphics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestStream.h"

namespace {

// A memory stream that reports when it is freed.
struct TWatchedStream : TMemoryStream
{
    // Freed is kept as a reference and written in the destructor, so the flag has to outlive the
    // stream.
    explicit TWatchedStream(bool& Freed) : FFreed(Freed) {}
    ~TWatchedStream() override { FFreed = true; }
    bool& FFreed;
};

TEST(StreamAdapter, SeeksReadsAndWritesWithResultCodes)
{
    TMemoryStream m;
    TStreamAdapter a(&m);
    uint64_t pos = 99;
    ASSERT_EQ(a.Write("abcdef", 6, nullptr), S_OK);
    // Offsets count from the chosen origin: 6 - 2 gives 4 here, and the next step from the current
    // position gives 4 - 1 = 3.
    EXPECT_EQ(a.Seek(-2, STREAM_SEEK_END, &pos), S_OK);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(a.Seek(-1, STREAM_SEEK_CUR, &pos), S_OK);
    EXPECT_EQ(pos, 3u);
    char buf[8] = {};
    uint32_t done = 0;
    EXPECT_EQ(a.Read(buf, 8, &done), S_FALSE); // fewer bytes than asked: a success code
    EXPECT_EQ(done, 3u);
    EXPECT_EQ(String(buf, done), "def");
    // Failures are codes, not exceptions; the position stays.
    EXPECT_EQ(a.Seek(-1, STREAM_SEEK_SET, &pos), STG_E_INVALIDFUNCTION);
    // Valid origins are 0 to 2 (set, current, end), so 3 is refused.
    EXPECT_EQ(a.Seek(0, 3, nullptr), STG_E_INVALIDFUNCTION);
    // A move of 0 from the current position just asks where the stream is. The read went from 3 to
    // 6, and the two failed seeks must not have changed that.
    EXPECT_EQ(a.Seek(0, STREAM_SEEK_CUR, &pos), S_OK);
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(a.Read(nullptr, 1, &done), STG_E_INVALIDPOINTER);
    // 2^63 is one more than a signed 64-bit size can hold, so it is refused before the stream
    // could see a negative size.
    EXPECT_EQ(a.SetSize(uint64_t(1) << 63), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(a.SetSize(2), S_OK);
    STATSTG st;
    EXPECT_EQ(a.Stat(&st, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(st.cbSize, 2u);
    EXPECT_EQ(st.type, STGTY_STREAM);
    // 4 is not one of the defined stat flags.
    EXPECT_EQ(a.Stat(&st, 4), STG_E_INVALIDFLAG);
}

TEST(StreamAdapter, LastReleaseFreesTheAdapterAndAnOwnedStream)
{
    bool freed = false;
    {
        TComPtr<IStream> s(new TStreamAdapter(new TWatchedStream(freed), soOwned));
        TComPtr<ISequentialStream> seq;
        // Supports hands out a second counted reference to the same adapter. After s.Reset() one
        // reference remains, and it goes when seq leaves the block, which frees the adapter and
        // then the stream it owns.
        EXPECT_TRUE(Supports(s.Get(), seq));
        s.Reset();
        EXPECT_FALSE(freed); // the sequential-stream reference still holds it
    }
    EXPECT_TRUE(freed);

    bool kept = false;
    TWatchedStream* borrowed = new TWatchedStream(kept);
    // The temporary pointer holds the adapter's only reference, so Reset() destroys the adapter at
    // once, while the borrowed stream lives on.
    TComPtr<IStream>(new TStreamAdapter(borrowed)).Reset();
    EXPECT_FALSE(kept); // soReference: the stream is the caller's
    delete borrowed;

    // The base package's adapter can leave its own lifetime to its creator.
    bool owned = false;
    // The second argument makes the adapter own the stream, the third turns off deletion by
    // reference count. The count therefore falls back to zero without effect, and only the
    // explicit delete frees both.
    auto* a = new TZQStreamAdapter(new TWatchedStream(owned), true, false);
    a->_AddRef();
    a->_Release();
    EXPECT_FALSE(owned);
    delete a;
    EXPECT_TRUE(owned);
}

TEST(StreamAdapter, FileStreamBeyondFourGiB)
{
    TTempFolder dir;
    String name = dir.File("big.bin");
    // The size is 5368709127, above 2^32. Cut to 32 bits it would come out as 1073741831, so a
    // narrow position anywhere on the way shows up.
    const int64_t size = (int64_t(5) << 30) + 7;
    {
        int fd = ::open(name.c_str(), O_CREAT | O_RDWR, 0600);
        ASSERT_GE(fd, 0);
        // The result is stored rather than tested in place, so that the descriptor is closed
        // before a skip leaves the test.
        bool ok = ::ftruncate(fd, off_t(size)) == 0;
        ::close(fd);
        if (!ok)
            GTEST_SKIP() << "no room for a sparse file of 5 GiB";
    }
    // s is declared after dir, so the adapter and its open file are gone before the folder object
    // is destroyed.
    TComPtr<IStream> s(
        new TZQStreamAdapter(new TFileStream(name, fmOpenReadWrite | fmShareDenyWrite), true, true));
    EXPECT_EQ(ZQStreamSize(s.Get()), size);
    STATSTG st;
    ASSERT_EQ(s->Stat(&st, STATFLAG_DEFAULT), S_OK);
    EXPECT_EQ(st.pwcsName, name);
    ASSERT_EQ(s->Stat(&st, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(st.pwcsName, "");
    uint64_t pos = 0;
    ASSERT_EQ(s->Seek(-1, STREAM_SEEK_END, &pos), S_OK);
    EXPECT_EQ(pos, uint64_t(size - 1));
    ZQSafeStreamWrite(s.Get(), "\x5A", 1, "test");
    // The write moved the position to the end, so the read has to step back to the same last byte.
    ASSERT_EQ(s->Seek(size - 1, STREAM_SEEK_SET, nullptr), S_OK);
    uint8_t b = 0;
    ZQSafeStreamRead(s.Get(), &b, 1, "test");
    EXPECT_EQ(b, 0x5A);
    // The previous read consumed the last byte, so this one gets nothing, and the checked transfer
    // turns that into an exception.
    EXPECT_THROW(ZQSafeStreamRead(s.Get(), &b, 1, "at the end"), EZQException);
}

// A stream of 1000 bytes without Stat whose transfers move one byte at a time, at position 17.
TTestStreamRef StatlessStream()
{
    TTestStreamRef s(1000);
    s->FailStat = true;
    s->ShortTransfer = 1;
    s->SetPosition(17);
    return s;
}

TTestStreamRef FailingStream()
{
    TTestStreamRef s(1000);
    s->SetFailAll(true);
    return s;
}

TEST(StreamHelpers, SizeWithoutStatSeeksToTheEndAndBack)
{
    // No stream counts as size 0 and is not an error, unlike a stream that fails.
    EXPECT_EQ(ZQStreamSize(nullptr), 0);
    TTestStreamRef s = StatlessStream();
    EXPECT_EQ(ZQStreamSize(s.Get()), 1000);
    // Measuring by seeking moves the position to 1000, so the helper has to restore 17 for its
    // caller.
    EXPECT_EQ(s->Position(), 17);
    EXPECT_THROW(ZQStreamSize(FailingStream().Get()), EZQException);
}

TEST(StreamHelpers, ChecksNameTheOperation)
{
    // S_FALSE is a success code, so the check must test for failure and not for equality with
    // S_OK.
    EXPECT_NO_THROW(HRCheckObj(S_FALSE, nullptr, "fine"));
    TMemoryStream sender;
    try {
        HRCheckObj(STG_E_SEEKERROR, &sender, "SetStream");
        FAIL() << "no error";
    } catch (const EZQException& e) {
        EXPECT_EQ(e.GetRoutineName(), "SetStream");
        EXPECT_EQ(e.GetSender(), &sender);
        EXPECT_NE(e.Message().find("SetStream"), String::npos);
        // This is the hexadecimal value of STG_E_SEEKERROR.
        EXPECT_NE(e.Message().find("80030019"), String::npos);
    }
    // A short transfer is an error even when the stream answers success.
    TTestStreamRef shortStream = StatlessStream();
    char buf[4];
    try {
        ZQSafeStreamRead(shortStream.Get(), buf, 4, "Paint");
        FAIL() << "no error";
    } catch (const EZQException& e) {
        EXPECT_EQ(e.GetRoutineName(), "Paint");
    }
    // A request for one byte fits the one-byte transfer limit, so it completes.
    EXPECT_NO_THROW(ZQSafeStreamWrite(shortStream.Get(), buf, 1, "ok"));
    TTestStreamRef failing = FailingStream();
    EXPECT_THROW(ZQSafeStreamWrite(failing.Get(), buf, 1, "DoLastUndo"), EZQException);
    EXPECT_THROW(ZQSafeStreamRead(nullptr, buf, 1, "none"), EZQException);
}

TEST(InterfacedObject, CountedObjectsFreeThemselvesOthersWaitForTheirOwner)
{
    struct TCounted : TZQInterfacedObject
    {
        TCounted(bool RefCounted, bool& Freed) : TZQInterfacedObject(RefCounted), FFreed(Freed) {}
        ~TCounted() override { FFreed = true; }
        bool& FFreed;
    };
    bool freed = false;
    {
        TComPtr<IInterface> i(static_cast<IInterface*>(new TCounted(true, freed)));
        void* again = nullptr;
        EXPECT_EQ(i->QueryInterface(IID_IInterface, &again), S_OK);
        // A successful QueryInterface added a reference. Without this release the count would
        // never reach zero and the last check on freed would fail.
        static_cast<IInterface*>(again)->_Release();
        EXPECT_EQ(i->QueryInterface(IID_IStream, &again), E_NOINTERFACE);
        // The pointer still held the earlier result, so this shows that a refused query clears it.
        EXPECT_EQ(again, nullptr);
        EXPECT_FALSE(freed);
    }
    EXPECT_TRUE(freed);
    bool listed = false;
    auto* entry = new TCounted(false, listed);
    TComPtr<IInterface>(static_cast<IInterface*>(entry)).Reset();
    EXPECT_FALSE(listed);
    delete entry;
    EXPECT_TRUE(listed);
}

TEST(Drawing, FocusRectangleIsDrawnAndPaintedOutTheSameEachTime)
{
    TBitmap bmp;
    bmp.SetSize(20, 10);
    TCanvas* c = bmp.GetCanvas();
    c->GetBrush()->SetColor(clWhite);
    c->FillRect(Rect(0, 0, 20, 10));
    // Renders the top row as 20 characters, '.' for white and '#' for anything else, so two
    // paintings can be compared as text.
    auto edge = [&] {
        String s;
        for (int x = 0; x < 20; ++x)
            s += c->GetPixels(x, 0) == clWhite ? '.' : '#';
        return s;
    };
    ZQDrawFocusRect(c, Rect(0, 0, 20, 10), true, clWhite);
    String focused = edge();
    EXPECT_NE(focused.find('#'), String::npos);
    ZQDrawFocusRect(c, Rect(0, 0, 20, 10), true, clWhite); // not an inverting toggle
    EXPECT_EQ(edge(), focused);
    ZQDrawFocusRect(c, Rect(0, 0, 20, 10), false, clWhite);
    EXPECT_EQ(edge(), String(20, '.'));
    EXPECT_EQ(c->GetPixels(5, 5), clWhite);
}

} // namespace
