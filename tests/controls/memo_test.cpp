// The framed memo: lines, dropped files, the empty-control message.
#include <cstdio>
#include <fstream>

#include "PackageFixture.h"

namespace {
// The fixture supplies memos and the files to drop on them. The form given to NewMemo becomes both
// owner and parent, so the memo goes when the form does. WriteTemp returns the path that DropFiles
// takes, and writing the same name again replaces the earlier content.
class FramedMemo : public TZQPackageFixture
{
protected:
    TZQMemo* NewMemo(TForm* Form)
    {
        auto* m = new TZQMemo(Form);
        m->SetParent(Form);
        m->SetBounds(10, 10, 200, 100);
        return m;
    }
    std::string WriteTemp(const char* Name, const char* Content)
    {
        std::string path = testing::TempDir() + Name;
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the path is returned.
        std::ofstream(path) << Content;
        return path;
    }
};
} // namespace

TEST_F(FramedMemo, LinesReadAndWriteTheWindow)
{
    TForm* form = NewForm();
    TZQMemo* m = NewMemo(form);
    m->GetLines()->Add("one");
    m->GetLines()->Add("two");
    m->GetLines()->Insert(1, "between");
    EXPECT_EQ(m->GetLines()->GetCount(), 3);
    EXPECT_EQ(m->GetLines()->Get(1), "between");
    EXPECT_EQ(m->GetText(), "one\r\nbetween\r\ntwo\r\n");
    m->GetLines()->Delete(0);
    // The window's text has CR LF after each line, while the lines object joins them with a bare
    // LF.
    EXPECT_EQ(m->GetLines()->GetText(), "between\ntwo\n");
    m->SetFocus();
    Pump();
    Press(VK_END, {ssCtrl});
    Type("x");
    Press(VK_RETURN);
    Type("y");
    EXPECT_EQ(m->GetLines()->GetCount(), 4);
    EXPECT_EQ(m->GetLines()->Get(2), "x");
    EXPECT_EQ(m->GetLines()->Get(3), "y");
}

TEST_F(FramedMemo, DroppedFileLoadsTheFirstAndABadFileKeepsTheLines)
{
    TForm* form = NewForm();
    TZQMemo* m = NewMemo(form);
    m->GetLines()->Add("keep me");
    DropFiles(m, 5, 5, {WriteTemp("first.txt", "a\nb\n")});
    EXPECT_EQ(m->GetLines()->GetCount(), 1); // not accepting yet
    m->SetAcceptDroppedFiles(true);
    std::string first = WriteTemp("first.txt", "alpha\nbeta\n");
    std::string second = WriteTemp("second.txt", "gamma\n");
    DropFiles(m, 5, 5, {first, second, second});
    // Two lines mean that "keep me" was replaced and that "gamma" from the other files was not
    // added.
    ASSERT_EQ(m->GetLines()->GetCount(), 2);
    EXPECT_EQ(m->GetLines()->Get(0), "alpha");
    // A file that cannot be read raises the file error and the memo keeps its lines.
    bool raised = false;
    // The error arrives at the application's handler and does not leave DropFiles, so the test
    // watches for it here.
    Application->OnException = [&](TObject*, const Exception& E) {
        raised = dynamic_cast<const EFOpenError*>(&E) != nullptr;
    };
    DropFiles(m, 5, 5, {"/nonexistent/missing.txt"});
    EXPECT_TRUE(raised);
    EXPECT_EQ(m->GetLines()->Get(0), "alpha");
}

TEST_F(FramedMemo, EmptyControlMessageClearsTheLines)
{
    TForm* form = NewForm();
    TZQMemo* m = NewMemo(form);
    m->GetLines()->SetText("a\nb\nc\n");
    m->Perform(UM_EMPTYCONTROL);
    EXPECT_EQ(m->GetLines()->GetCount(), 0);
    EXPECT_EQ(m->GetText(), "");
}
