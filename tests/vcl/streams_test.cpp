/*
 * Checks memory, string and file streams: how position and size move, how short reads differ from
 * throwing ones, how streams copy from each other, and which errors a failed open raises. The
 * memory and string cases stand alone, while the file cases take their paths from a temporary
 * folder held by the fixture. A file stream lets go of its file when it leaves scope, so the inner
 * blocks decide which handles are open when the next one is tried.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "platform/vcl/Classes.h"
#include "tests/support/TempFolder.h"

namespace {

// gtest builds a new fixture object for each test, so no test sees the Folder object of another.
class FileStreams : public ::testing::Test
{
protected:
    String Path(const char* Name) const { return Folder.File(Name); }
    TTempFolder Folder;
};

TEST(MemoryStream, ReadWriteSeekAndSize)
{
    TMemoryStream m;
    m.WriteBuffer("hello world", 11);
    EXPECT_EQ(m.GetSize(), 11);
    EXPECT_EQ(m.GetPosition(), 11);
    // Seek returns the new position, 11 - 5 = 6, which leaves the five bytes of "world" to read.
    EXPECT_EQ(m.Seek(-5, soEnd), 6);
    char buf[8] = {};
    EXPECT_EQ(m.Read(buf, 8), 5); // short read at the end
    EXPECT_EQ(String(buf, 5), "world");
    m.SetPosition(20); // past the end: writing there fills the gap with zeros
    // The byte lands at offset 20, so the size becomes 21 and offsets 11 to 19 are the gap; offset
    // 15 samples it.
    m.WriteBuffer("!", 1);
    EXPECT_EQ(m.GetSize(), 21);
    EXPECT_EQ(static_cast<const char*>(m.GetMemory())[15], 0);
    // The position is 21 here, so shrinking must pull it back to the new end.
    m.SetSize(3);
    EXPECT_EQ(m.GetPosition(), 3);
    m.SetPosition(0);
    try {
        // Three bytes are left and four are wanted: where Read would come back short, ReadBuffer
        // throws.
        m.ReadBuffer(buf, 4);
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
    EXPECT_THROW(m.Seek(-1, soBeginning), EStreamError);
    m.Clear();
    EXPECT_EQ(m.GetSize(), 0);
}

TEST(StringStream, DataStringFollowsWrites)
{
    TStringStream s("abc");
    // Makes the write append, whatever position the constructor leaves.
    s.Seek(0, soEnd);
    s.WriteString("def");
    EXPECT_EQ(s.GetDataString(), "abcdef");
    s.SetPosition(1);
    EXPECT_EQ(s.ReadString(3), "bcd");
    // The last read ended at position 4, so two characters remain and ReadString shortens its
    // result instead of throwing.
    EXPECT_EQ(s.ReadString(10), "ef");
    TMemoryStream m;
    // The reads above left s at its end, so a copy from the current position would move nothing.
    EXPECT_EQ(m.CopyFrom(&s, 0), 6); // 0: all of the source, from its start
    EXPECT_EQ(String(static_cast<const char*>(m.GetMemory()), 6), "abcdef");
}

TEST_F(FileStreams, OpenErrorsNameTheFileAndTheReason)
{
    String missing = Path("missing.bin");
    try {
        TFileStream f(missing, fmOpenRead);
        ADD_FAILURE();
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.Message().find("\"" + missing + "\""), String::npos) << e.Message();
        EXPECT_NE(e.Message().find("No such file or directory"), String::npos) << e.Message();
    }
    // The parent folders do not exist, and a failed fmCreate has its own exception class.
    EXPECT_THROW(TFileStream(Path("no/such/dir.bin"), fmCreate), EFCreateError);
    EXPECT_THROW(TFileStream(Folder.Path().string(), fmOpenRead), EFOpenError); // a directory is no file
}

TEST_F(FileStreams, ModesAndShareModes)
{
    {
        TFileStream f(Path("data.bin"), fmCreate);
        f.WriteBuffer("12345", 5);
    }
    {
        TFileStream r(Path("data.bin"), fmOpenRead | fmShareDenyWrite);
        EXPECT_EQ(r.GetSize(), 5);
        EXPECT_EQ(r.Write("x", 1), 0);                                   // opened for reading only
        TFileStream r2(Path("data.bin"), fmOpenRead | fmShareDenyWrite); // readers may share
        // Both attempts want write access, which r and r2 deny to others for as long as they are
        // open.
        EXPECT_THROW(TFileStream(Path("data.bin"), fmOpenReadWrite | fmShareExclusive), EFOpenError);
        EXPECT_THROW(TFileStream(Path("data.bin"), fmOpenReadWrite | fmShareDenyWrite), EFOpenError);
        TFileStream none(Path("data.bin"), fmOpenRead | fmShareDenyNone);
    }
    {
        TFileStream w(Path("data.bin"), fmOpenReadWrite | fmShareExclusive); // free again
        w.Seek(0, soEnd);
        w.WriteBuffer("6", 1);
    }
    {
        TFileStream f(Path("data.bin"), fmCreate); // truncates
        EXPECT_EQ(f.GetSize(), 0);
    }
}

// A sparse file past 4 GiB: positions, sizes and transfers must all be 64-bit.
TEST_F(FileStreams, PositionsBeyondFourGiB)
{
    // 4294967296 + 12345 = 4294979641. Cut to 32 bits it would be 12345, so a narrow offset
    // anywhere shows up as a wrong position.
    const int64_t far = (int64_t(4) << 30) + 12345; // just past 4 GiB
    const int64_t fiveGiB = int64_t(5) << 30;
    {
        TFileStream f(Path("big.bin"), fmCreate);
        f.SetSize(fiveGiB);
        EXPECT_EQ(f.GetSize(), fiveGiB);
        EXPECT_EQ(f.Seek(far, soBeginning), far);
        f.WriteBuffer("marker", 6);
        EXPECT_EQ(f.GetPosition(), far + 6);
        EXPECT_EQ(f.Seek(-10, soEnd), fiveGiB - 10);
        // Three bytes written ten before the end stay inside the file, so the size is still 5 GiB
        // when it is reopened.
        f.WriteBuffer("end", 3);
    }
    TFileStream f(Path("big.bin"), fmOpenRead);
    EXPECT_EQ(f.GetSize(), fiveGiB);
    char buf[6];
    f.SetPosition(far);
    f.ReadBuffer(buf, 6);
    EXPECT_EQ(String(buf, 6), "marker");
    f.Seek(-10, soEnd);
    f.ReadBuffer(buf, 3);
    EXPECT_EQ(String(buf, 3), "end");
    // One MiB before the marker is 4293931065, an offset that nothing has written.
    f.SetPosition(far - int64_t(1 << 20)); // a hole reads as zeros
    f.ReadBuffer(buf, 1);
    EXPECT_EQ(buf[0], 0);
    f.Seek(0, soEnd);
    EXPECT_EQ(f.Read(buf, 1), 0);
    EXPECT_THROW(f.ReadBuffer(buf, 1), EReadError);
}

TEST_F(FileStreams, MemoryStreamFilesAndCopy)
{
    TMemoryStream m;
    // The length is passed because the leading zero byte would end a C string at once.
    m.WriteBuffer("\x00\x01\x02\xFF", 4);
    m.SaveToFile(Path("data.bin"));
    TMemoryStream back;
    back.LoadFromFile(Path("data.bin"));
    // Stops the test here if the size is wrong, since the next line reads the fourth byte.
    ASSERT_EQ(back.GetSize(), 4);
    EXPECT_EQ(static_cast<const uint8_t*>(back.GetMemory())[3], 0xFF);
    TFileStream src(Path("data.bin"), fmOpenRead);
    src.SetPosition(1);
    TFileStream dst(Path("copy.bin"), fmCreate);
    // A count other than 0 copies from the source's current position: bytes 1 and 2, which leaves
    // src at 3 of 4.
    EXPECT_EQ(dst.CopyFrom(&src, 2), 2);
    EXPECT_EQ(dst.GetSize(), 2);
    EXPECT_THROW(dst.CopyFrom(&src, 5), EReadError); // only one byte left
}

} // namespace
