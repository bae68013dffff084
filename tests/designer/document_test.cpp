// The designer's form document: form files with classes this framework lacks open as
// placeholders and go back unchanged; event handler names survive without handlers; damaged
// files and pasted text change nothing.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "apps/designer/DesignPlaceholder.h"
#include "apps/designer/DesignerPackages.h"
#include "apps/designer/FormDocument.h"
#include "platform/designintf/DesignIntf.h"
#include "platform/vcl/StdCtrls.h"
#include "support/NamedCases.h"
#include "support/TempFolder.h"

namespace {

// Checks that a form document gives back the text it was loaded from, whatever classes and
// properties that text holds. The tests load form text into the document, change the live
// components or the document itself, and compare the text saved afterwards with the text expected,
// mostly in full. What differs must then come from the change made in the test. Failed loads and
// pastes are held to the same measure: the saved text must equal the one taken before. Each test
// gets a new document, made after the standard components are registered and destroyed before the
// registrations are cleared.
class TDocumentTest : public TZQFixture
{
protected:
    void SetUp() override
    {
        TZQFixture::SetUp();
        RegisterStandardComponents();
        Doc = std::make_unique<TFormDocument>();
    }
    void TearDown() override
    {
        Doc.reset();
        ClearDesignRegistrations();
        TZQFixture::TearDown();
    }
    std::unique_ptr<TFormDocument> Doc;
};

// A form file of another project: a tool bar, a page control, an action list, a main menu and
// an image list of a framework this one does not have, two buttons of our own among them.
const char* const ForeignForm = "object MainForm: TMainForm\n"
                                "  Caption = 'Imported'\n"
                                "  ClientHeight = 300\n"
                                "  ClientWidth = 520\n"
                                "  OldCreateOrder = False\n"
                                "  PixelsPerInch = 96\n"
                                "  TextHeight = 13\n"
                                "  DesignSize = (\n"
                                "    520\n"
                                "    300)\n"
                                "  object ToolBar1: TToolBar\n"
                                "    Left = 0\n"
                                "    Top = 0\n"
                                "    Width = 520\n"
                                "    Height = 29\n"
                                "    ButtonWidth = 25\n"
                                "    Images = ImageList1\n"
                                "    object ToolButton1: TToolButton\n"
                                "      Left = 0\n"
                                "      Top = 0\n"
                                "      Action = FileOpen1\n"
                                "    end\n"
                                "  end\n"
                                "  object PageControl1: TJvPageControl\n"
                                "    Left = 8\n"
                                "    Top = 40\n"
                                "    Width = 300\n"
                                "    Height = 200\n"
                                "    ActivePage = TabSheet1\n"
                                "    object TabSheet1: TJvTabSheet\n"
                                "      Caption = 'First'#13#10 +\n"
                                "        'page'\n"
                                "      object Button1: TButton\n"
                                "        Left = 16\n"
                                "        Top = 16\n"
                                "        Width = 75\n"
                                "        Height = 25\n"
                                "        Caption = 'Go'\n"
                                "        TabOrder = 0\n"
                                "        OnClick = Button1Click\n"
                                "      end\n"
                                "    end\n"
                                "  end\n"
                                "  object Button2: TButton\n"
                                "    Left = 320\n"
                                "    Top = 48\n"
                                "    Width = 75\n"
                                "    Height = 25\n"
                                "    Action = FileOpen1\n"
                                "    Caption = 'Open'\n"
                                "    TabOrder = 2\n"
                                "  end\n"
                                "  object ActionList1: TTntActionList\n"
                                "    Left = 400\n"
                                "    Top = 8\n"
                                "    object FileOpen1: TTntAction\n"
                                "      Category = 'File'\n"
                                "      Caption = '&Open...'\n"
                                "      ShortCut = 16463\n"
                                "      OnExecute = FileOpen1Execute\n"
                                "    end\n"
                                "  end\n"
                                "  object MainMenu1: TTntMainMenu\n"
                                "    Left = 440\n"
                                "    Top = 8\n"
                                "    object File1: TTntMenuItem\n"
                                "      Caption = '&File'\n"
                                "      object Open1: TTntMenuItem\n"
                                "        Action = FileOpen1\n"
                                "      end\n"
                                "    end\n"
                                "  end\n"
                                "  object ImageList1: TPngImageList\n"
                                "    Left = 480\n"
                                "    Top = 8\n"
                                "    Bitmap = {\n"
                                "      0A0B0C0D}\n"
                                "  end\n"
                                "end\n";

// Builds an expected text from a known one by swapping the first match of From only. Callers pass
// the whole line with its indentation and line break, so that the match falls on the intended
// object: eight spaces before "Left = 16" pick out Button1.
String Replaced(String Text, const String& From, const String& To)
{
    size_t at = Text.find(From);
    EXPECT_NE(at, String::npos) << From;
    // EXPECT_NE records a failure but lets the function go on, so a missing From must be kept away
    // from replace. The text then comes back unaltered.
    if (at != String::npos)
        Text.replace(at, From.size(), To);
    return Text;
}

TEST_F(TDocumentTest, ForeignFormsComeBackUnchangedApartFromWhatWasMoved)
{
    Doc->LoadFromText(ForeignForm);
    TForm* root = Doc->GetRoot();
    auto* pages = dynamic_cast<TDesignPlaceholder*>(root->FindComponent("PageControl1"));
    auto* sheet = dynamic_cast<TDesignPlaceholder*>(root->FindComponent("TabSheet1"));
    auto* button = dynamic_cast<TButton*>(root->FindComponent("Button1"));
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(button, nullptr);
    // Placeholders of their stored size, holding their children.
    EXPECT_EQ(pages->GetStoredClass(), "TJvPageControl");
    // Rect takes edges, the file stores sizes: Left 8 + Width 300 gives 308, Top 40 + Height 200
    // gives 240.
    EXPECT_EQ(pages->GetBoundsRect(), Rect(8, 40, 308, 240));
    EXPECT_EQ(sheet->GetParent(), pages);
    EXPECT_EQ(button->GetParent(), sheet);
    EXPECT_EQ(button->GetCaption(), "Go");
    // Open1 sits two levels down, inside File1 inside MainMenu1, yet the root finds it by name:
    // nested placeholders are registered with the form, not just with their parent.
    EXPECT_NE(dynamic_cast<TDesignPlaceholder*>(root->FindComponent("Open1")), nullptr);
    EXPECT_TRUE(button->IsDesigning());
    // What ties a placeholder to its lines is shown and not changed.
    std::vector<String> fixed;
    // The loop alone would pass if neither property were offered. Collecting the values and
    // comparing the list afterwards proves that both editors exist, StoredClass first, and that
    // the refused SetValue changed nothing.
    for (auto& e : GetPropertyEditors(nullptr, {pages}))
        if (e->GetName() == "StoredClass" || e->GetName() == "NodeIndex") {
            fixed.push_back(e->GetValue());
            EXPECT_TRUE(e->GetAttributes().Contains(paReadOnly));
            EXPECT_THROW(e->SetValue("TOther"), EInvalidOperation);
        }
    EXPECT_EQ(fixed, (std::vector<String>{"TJvPageControl", IntToStr(pages->GetNodeIndex())}));
    EXPECT_EQ(pages->GetStoredClass(), "TJvPageControl");
    // The handler name is kept although the designer has no handler.
    EXPECT_EQ(button->EventNames().Get("OnClick"), "Button1Click");
    // What our form class does not have is kept as written and said so.
    ASSERT_EQ(Doc->GetWarnings().size(), 1u);
    // A find result of 0 means the message starts with this text. DesignSize stands on the eighth
    // line of ForeignForm. Being the sole warning, it also shows that foreign classes, and the
    // Action of Button2 that names a placeholder, load without one.
    EXPECT_EQ(Doc->GetWarnings()[0].find("Line 8: MainForm.DesignSize is kept as written: "), 0u)
        << Doc->GetWarnings()[0];

    EXPECT_EQ(Doc->SaveToText(), ForeignForm);
    // The controls are changed through their own setters and the document is not told. Saving must
    // therefore take the current values from the components and still leave every other line
    // alone, such as the Width and Height next to them.
    button->SetLeft(40);
    pages->SetTop(44);
    String expected = Replaced(ForeignForm, "        Left = 16\n", "        Left = 40\n");
    expected = Replaced(expected, "    Top = 40\n", "    Top = 44\n");
    EXPECT_EQ(Doc->SaveToText(), expected);

    // A renamed placeholder keeps its class.
    pages->SetName("Pages");
    // Only the header line may differ: the new name goes in, while the class stays the stored
    // TJvPageControl and not the class of the placeholder.
    EXPECT_EQ(Doc->SaveToText(), Replaced(expected, "  object PageControl1: TJvPageControl\n",
                                          "  object Pages: TJvPageControl\n"));
    pages->SetName("PageControl1");

    // What is saved opens again to the same form.
    Doc->LoadFromText(expected);
    EXPECT_EQ(Doc->SaveToText(), expected);
    // The button is looked up again because the pointers above were taken before this load.
    EXPECT_EQ(dynamic_cast<TButton*>(Doc->GetRoot()->FindComponent("Button1"))->GetLeft(), 40);
}

// Covers a known control whose lines mix all cases: Action is kept, Caption is changed where it
// stands, and OnClick, which the file did not have for Button2, is added after the last property.
TEST_F(TDocumentTest, ChangedEventsAndPropertiesOfKnownControlsAreWritten)
{
    Doc->LoadFromText(ForeignForm);
    auto* button = dynamic_cast<TButton*>(Doc->GetRoot()->FindComponent("Button2"));
    ASSERT_NE(button, nullptr);
    button->SetCaption("Load");
    button->EventNames().Set("OnClick", "LoadClick");
    String text = Doc->SaveToText();
    EXPECT_NE(
        text.find(
            "    Action = FileOpen1\n    Caption = 'Load'\n    TabOrder = 2\n    OnClick = LoadClick\n"),
        String::npos)
        << text;
    // An empty name takes the handler away, and its line must vanish instead of being written
    // without a value.
    button->EventNames().Set("OnClick", "");
    EXPECT_EQ(Doc->SaveToText().find("LoadClick"), String::npos);
}

struct TBadFileCase
{
    const char* Name;
    const char* Text;
    // Only the beginning of the expected message, so a case can fix the line number and leave the
    // wording open.
    const char* Message;
};
ZQ_PRINTS_CASE_NAME(TBadFileCase)

class TDocumentDamage : public TDocumentTest, public ::testing::WithParamInterface<TBadFileCase>
{
};

// Each case first loads a good form, so that there is something to lose, and then a damaged one
// over it.
TEST_P(TDocumentDamage, LeavesTheDocumentAsItWas)
{
    Doc->LoadFromText(ForeignForm);
    TForm* root = Doc->GetRoot();
    String before = Doc->SaveToText();
    try {
        Doc->LoadFromText(GetParam().Text);
        // FAIL returns from the test, so the checks after the catch run only when the load was
        // refused.
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().substr(0, strlen(GetParam().Message)), GetParam().Message) << e.Message();
    }
    // Compares the object itself, not just its content: a refused load must leave the same root in
    // place, as other code may hold pointers to it. The text comparison then shows that its
    // components were not altered either.
    EXPECT_EQ(Doc->GetRoot(), root);
    EXPECT_EQ(Doc->SaveToText(), before);
}

const TBadFileCase BadFiles[] = {
    {"Truncated", "object Form1: TForm1\n  object B: TButton\n", "Line 3: 'end' expected"},
    {"TwoRoots", "object A: TForm1\nend\nobject B: TForm1\nend\n", "Line 3: End of file expected"},
    {"DuplicateName", "object F: TForm1\n  object B: TButton\n  end\n  object B: TButton\n  end\nend\n",
     "Line 4:"},
    {"BadNameInHeader", "object F: TForm1\n  object 1B: TButton\n  end\nend\n", "Line 2:"},
    {"GarbageBytes", "\xff\xfe\x00object", "Line 1:"},
};
INSTANTIATE_TEST_SUITE_P(Designer, TDocumentDamage, ::testing::ValuesIn(BadFiles), TZQCaseName());

// Two kinds of refusal: Left is a known property with a value of the wrong type, Flavour a
// property that TButton does not have. Neither stops the load, as the Top between them is still
// applied, and each gives one warning.
TEST_F(TDocumentTest, PropertiesOurClassesRefuseAreKeptAsWritten)
{
    const char* text = "object F: TForm1\n"
                       "  ClientHeight = 210\n"
                       "  ClientWidth = 312\n"
                       "  PixelsPerInch = 96\n"
                       "  object B: TButton\n"
                       "    Left = 'wide'\n"
                       "    Top = 9\n"
                       "    Flavour = Mint\n"
                       "    Width = 75\n"
                       "    Height = 25\n"
                       "    TabOrder = 0\n"
                       "  end\n"
                       "end\n";
    Doc->LoadFromText(text);
    auto* b = dynamic_cast<TButton*>(Doc->GetRoot()->FindComponent("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTop(), 9);
    EXPECT_EQ(Doc->GetWarnings().size(), 2u);
    // The refused lines must also keep their places, Left before Top and Flavour between Top and
    // Width.
    EXPECT_EQ(Doc->SaveToText(), text);
    // Once the user sets the property, the new value replaces the one kept.
    b->SetLeft(30);
    // Setting Left drops the kept 'wide' only. Flavour is expected to stay as written.
    EXPECT_EQ(Doc->SaveToText(), Replaced(text, "    Left = 'wide'\n", "    Left = 30\n"));
}

// Headers with a class and no name must come back without a name. Two such objects lie side by
// side under the form, so missing names must not count as duplicates, and a known TButton lies
// unnamed inside a foreign parent.
TEST_F(TDocumentTest, UnnamedObjectsAndLongClassNamesComeBackAsWritten)
{
    const char* text =
        "object F: TForm1\n"
        "  ClientHeight = 210\n"
        "  ClientWidth = 312\n"
        "  PixelsPerInch = 96\n"
        "  object TForeignThing\n"
        "    Left = 3\n"
        "    object TButton\n"
        "      Left = 2\n"
        "      Top = 2\n"
        "      Width = 75\n"
        "      Height = 25\n"
        "      TabOrder = 0\n"
        "    end\n"
        "  end\n"
        "  object TOtherThing\n"
        "    Top = 4\n"
        "  end\n"
        // A class name long enough that the writer wraps its string to a new line.
        "  object Long1: TAVeryLongClassNameOfSomeOtherFrameworkThatGoesOnAndOnAndOnAndOnAndOn\n"
        "  end\n"
        "end\n";
    Doc->LoadFromText(text);
    EXPECT_EQ(Doc->SaveToText(), text);
}

TEST_F(TDocumentTest, CopiedComponentsPasteWithFreeNamesAndTheirStoredLines)
{
    Doc->LoadFromText(ForeignForm);
    TForm* root = Doc->GetRoot();
    // A container is copied with its children: FileOpen1 is not in the list but comes along with
    // ActionList1.
    String copied = Doc->CopyText({root->FindComponent("ActionList1"), root->FindComponent("Button2")});
    // The copied objects become roots of their own text, so they lose one level of indentation:
    // the header starts at column 0, and OnExecute moves from six spaces to four.
    EXPECT_EQ(copied.find("object ActionList1: TTntActionList\n  Left = 400\n"), 0u) << copied;
    EXPECT_NE(copied.find("    OnExecute = FileOpen1Execute\n"), String::npos) << copied;

    // The originals are still in the form, so their names are taken. New names are the class name
    // without its T and the first free number: TTntActionList gives TntActionList1, and with
    // Button1 and Button2 in use the button becomes Button3.
    auto pasted = Doc->PasteText(copied, nullptr);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(pasted[0]->GetName(), "TntActionList1");
    EXPECT_EQ(pasted[1]->GetName(), "Button3");
    // The child is renamed by the same rule, from FileOpen1 to TntAction1, and must hang under the
    // pasted list and not under the original.
    auto* action = dynamic_cast<TDesignPlaceholder*>(root->FindComponent("TntAction1"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetParent(), pasted[0]);
    String saved = Doc->SaveToText();
    // Two spaces before the header show that the paste landed directly under the form, with the
    // stored lines indented to match.
    EXPECT_NE(saved.find("  object TntActionList1: TTntActionList\n    Left = 400\n"), String::npos) << saved;
    EXPECT_NE(saved.find("object TntAction1: TTntAction\n      Category = 'File'\n"), String::npos) << saved;

    // Damaged text pastes nothing.
    int count = root->GetComponentCount();
    EXPECT_THROW(Doc->PasteText("object X: TButton\n  Left = \n", nullptr), EParserError);
    // Here the object is complete and a surplus end follows it. The error comes after a whole
    // object has been read, and still no X may remain in the form.
    EXPECT_THROW(Doc->PasteText("object X: TButton\n  Left = 'a'\n  Nonsense = 1\n  end\nend\n", nullptr),
                 EParserError);
    EXPECT_EQ(root->GetComponentCount(), count);
    EXPECT_EQ(Doc->SaveToText(), saved);
}

TEST_F(TDocumentTest, FilesAreSavedWholeAndErrorsNameTheFile)
{
    TTempFolder folder;
    String path = folder.File("form.dfm");
    Doc->LoadFromText(ForeignForm);
    Doc->SaveToFile(path);
    // A second document reads the file, so the comparison rests on what was written to disk and
    // not on what the first one holds in memory.
    TFormDocument other;
    other.LoadFromFile(path);
    EXPECT_EQ(other.SaveToText(), ForeignForm);
    try {
        other.LoadFromFile(folder.File("missing.dfm"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("missing.dfm"), String::npos);
    }
    // The failed load must leave the second document with the form it had opened before.
    EXPECT_EQ(other.SaveToText(), ForeignForm);
}

} // namespace
