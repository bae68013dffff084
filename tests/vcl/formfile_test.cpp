/*
 * Checks the text format of a component tree in both directions: WriteComponentToText turns live
 * components into text, and ReadComponentFromText applies a text to a root the caller supplies,
 * creating the components it names. The fixture registers the test classes, clears the shared log
 * of Loaded calls and hands out roots whose methods the texts bind by name. One sample text is
 * both the writer's expected output and the reader's input, which holds the two to the same
 * format. Further tests cover error messages, the order of Loaded calls, references between
 * components, the class registry and the tokenizer alone.
 */
#include <gtest/gtest.h>

#include "FormTestClasses.h"

namespace {

class FormFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reader creates components by class name, so the classes must be known before a text
        // is read. Repeating this for each test is fine, because registering the same class again
        // is accepted.
        RegisterTestClasses();
        // The log outlives a single test and the tests compare it whole, so entries left by an
        // earlier test would make them fail.
        TestLoadedLog().clear();
    }
    // A root that offers the methods the files below bind.
    std::unique_ptr<TTestForm> NewForm()
    {
        auto form = std::make_unique<TTestForm>(nullptr);
        // The handler captures the fixture and counts in Clicks, so a test can tell that an event
        // read from text really reaches this method.
        form->RegisterMethod("Memo1Click", std::any(TNotifyEvent([this](TObject*) { ++Clicks; })));
        // An int under a method name: the lookup succeeds but the value is no event, which is what
        // the "does not fit event OnClick" case needs.
        form->RegisterMethod("Wrong", std::any(42));
        return form;
    }
    static TTestWidget* Widget(TComponent* Root, const char* Name)
    {
        // Null stands both for a name that is not found and for a component of another class.
        return dynamic_cast<TTestWidget*>(Root->FindComponent(Name));
    }
    int Clicks = 0;
};

// The writer's output must equal this text exactly, including indentation and property order.
// Colors show both spellings: 0xFF has a name and becomes clRed, while 0x1234 has none here and
// becomes the decimal 4660.
const char* const SampleForm = R"(object Form1: TTestForm
  Caption = 'Main'
  object Timer1: TTestTimer
    Interval = 250
  end
  object Panel1: TTestWidget
    Kind = wkLarge
    Options = [woBold, woWide]
    Font.Height = -13
    Font.Color = clRed
    object Memo1: TTestWidget
      Count = -7
      Enabled = False
      Ratio = 1.5
      Big = 5000000000
      Color = 4660
      Lines.Strings = (
        'line one'
        'it''s two')
      Columns = <
        item
          Title = 'A'
        end
        item
          Width = 100
        end>
      Buddy = Panel1
      OnClick = Memo1Click
      Blob = {
        0102FF}
    end
  end
end
)";

TEST_F(FormFile, WritesTheTreeInTheTextFormat)
{
    auto form = NewForm();
    form->SetName("Form1");
    form->SetCaption("Main");
    // Secret is set but has no line in SampleForm, so the comparison fails if the writer starts to
    // store it.
    form->SetSecret("not stored");
    auto* timer = new TTestTimer(form.get());
    timer->SetName("Timer1");
    timer->SetInterval(250);
    auto* panel = new TTestWidget(form.get());
    panel->SetName("Panel1");
    // Owner and parent are separate. The form owns both widgets, but the nesting in the text
    // follows the parent, so Memo1 ends up inside Panel1. The timer gets no parent and is written
    // directly under the root.
    panel->SetParentComponent(form.get());
    panel->SetKind(wkLarge);
    panel->SetOptions({woBold, woWide});
    panel->GetFont()->SetHeight(-13);
    panel->GetFont()->SetColor(0xFF);
    auto* memo = new TTestWidget(form.get());
    memo->SetName("Memo1");
    memo->SetParentComponent(panel);
    memo->SetCount(-7);
    memo->SetEnabled(false);
    memo->SetRatio(1.5);
    // Larger than 32 bits can hold (the unsigned limit is 4294967295), so a narrowing step on the
    // way to the file or back would show.
    memo->SetBig(5000000000);
    memo->SetColor(0x1234);
    // Two lines, each ended by a newline, become two quoted strings in the list, and the
    // apostrophe is doubled there.
    memo->GetLines()->SetText("line one\nit's two\n");
    static_cast<TTestColumn*>(memo->GetColumns()->Add())->SetTitle("A");
    static_cast<TTestColumn*>(memo->GetColumns()->Add())->SetWidth(100);
    memo->SetBuddy(panel);
    // SetMethod takes the method's name along with the handler. The name is what the writer puts
    // in the text; a handler assigned directly to OnClick has none and is left out.
    TTestWidget::StaticClass()->FindProp("OnClick")->SetMethod(memo, "Memo1Click",
                                                               form->FindMethod("Memo1Click"));
    memo->Blob() = {1, 2, 0xFF};

    EXPECT_EQ(WriteComponentToText(form.get()), SampleForm);
    // The writing state must be gone from the components once the call returns.
    EXPECT_FALSE(memo->GetComponentState().Contains(csWriting));
}

// Reads the sample into a fresh root, checks the values one by one and then writes the tree again.
TEST_F(FormFile, ReadsWhatItWroteBack)
{
    auto form = NewForm();
    ReadComponentFromText(SampleForm, form.get());

    EXPECT_EQ(form->GetName(), "Form1");
    EXPECT_EQ(form->GetCaption(), "Main");
    auto* panel = Widget(form.get(), "Panel1");
    auto* memo = Widget(form.get(), "Memo1");
    auto* timer = dynamic_cast<TTestTimer*>(form->FindComponent("Timer1"));
    ASSERT_TRUE(panel && memo && timer);
    EXPECT_EQ(timer->GetInterval(), 250);
    EXPECT_EQ(panel->GetParentComponent(), form.get());
    EXPECT_EQ(memo->GetParentComponent(), panel);
    // Memo1 is nested in Panel1, yet its owner is the root: nesting sets the parent, not the
    // owner.
    EXPECT_EQ(memo->GetOwner(), form.get());
    EXPECT_EQ(panel->GetKind(), wkLarge);
    EXPECT_EQ(panel->GetOptions(), TTestOptions({woBold, woWide}));
    EXPECT_EQ(panel->GetFont()->GetHeight(), -13);
    EXPECT_EQ(panel->GetFont()->GetColor(), 0xFF);
    EXPECT_EQ(memo->GetCount(), -7);
    EXPECT_FALSE(memo->GetEnabled());
    EXPECT_DOUBLE_EQ(memo->GetRatio(), 1.5);
    EXPECT_EQ(memo->GetBig(), 5000000000);
    EXPECT_EQ(memo->GetLines()->GetText(), "line one\nit's two\n");
    ASSERT_EQ(memo->GetColumns()->GetCount(), 2);
    EXPECT_EQ(static_cast<TTestColumn*>(memo->GetColumns()->GetItem(0))->GetTitle(), "A");
    EXPECT_EQ(static_cast<TTestColumn*>(memo->GetColumns()->GetItem(1))->GetWidth(), 100);
    EXPECT_EQ(memo->GetBuddy(), panel);
    EXPECT_EQ(memo->Blob(), (std::vector<uint8_t>{1, 2, 0xFF}));
    ASSERT_TRUE(memo->OnClick);
    // Calling the event shows that the name in the text was bound to the root's handler and not
    // merely remembered.
    memo->OnClick(memo);
    EXPECT_EQ(Clicks, 1);

    // The second writing covers what is not checked above, such as Memo1's Color, and shows that
    // the event kept its method name.
    EXPECT_EQ(WriteComponentToText(form.get()), SampleForm);
}

TEST_F(FormFile, DefaultsAndNotStoredPropertiesAreNotWritten)
{
    auto form = NewForm();
    form->SetName("Form1");
    auto* w = new TTestWidget(form.get());
    w->SetName("W");
    w->SetParentComponent(form.get());
    w->SetSecret("hidden");
    w->GetFont()->SetHeight(-11); // the default: Font writes nothing
    w->GetColumns()->Add();       // one item, all defaults
    w->OnClick = [](TObject*) {}; // assigned in code: no name to write
    // The column has nothing but defaults and still appears as an empty item; dropping it would
    // lose the number of items on reading.
    EXPECT_EQ(WriteComponentToText(form.get()), "object Form1: TTestForm\n"
                                                "  object W: TTestWidget\n"
                                                "    Columns = <\n"
                                                "      item\n"
                                                "      end>\n"
                                                "  end\n"
                                                "end\n");
}

// A string property's spelling in the file and its way back.
struct TStringCase
{
    // Null selects the long text built in the test.
    const char* Value;
    const char* Literal; // nullptr: only the round trip is checked
};

TEST_F(FormFile, StringsAreEscapedAsThePlatformDoesAndReadBack)
{
    // Characters outside printable ASCII leave the quotes as # and a decimal UTF-16 unit: the
    // bytes C3 BC are U+00FC, hence #252. U+1F600 needs two units, 0xD83D and 0xDE00, hence
    // #55357#56832. The "e" is a literal of its own because a hex escape would take it as a
    // further digit.
    const TStringCase cases[] = {
        {"it's", "'it''s'"},
        {"a\r\nb", "'a'#13#10'b'"},
        {"\tx", "#9'x'"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         "'Gr'#252#223'e'"},
        {"\xF0\x9F\x98\x80", "#55357#56832"}, // outside the BMP: a surrogate pair
        {"\xE6\x97\xA5", "#26085"},
        {nullptr, nullptr},
    };
    String longText;
    // 150 characters are enough to make the writer split the string, and the running alphabet
    // makes a lost or swapped piece visible.
    for (int i = 0; i < 150; ++i)
        longText += char('a' + i % 26);
    for (const TStringCase& c : cases) {
        String value = c.Value ? c.Value : longText;
        SCOPED_TRACE(value);
        auto form = NewForm();
        form->SetName("F");
        form->SetCaption(value);
        String text = WriteComponentToText(form.get());
        // The newline after the literal makes sure that nothing follows it, so a value with extra
        // characters does not pass.
        if (c.Literal)
            EXPECT_NE(text.find(String("Caption = ") + c.Literal + "\n"), String::npos) << text;
        else
            EXPECT_NE(text.find("' +\n"), String::npos) << text; // split in pieces joined by '+'
        // A fresh root, so the caption can only come from the text.
        auto again = NewForm();
        ReadComponentFromText(text, again.get());
        EXPECT_EQ(again->GetCaption(), value);
    }
}

// Spellings the reader must accept although the writer's output above looks different: property
// names, enum values and False in another letter case, hexadecimal integers, padded floats, empty
// sets and empty string lists.
TEST_F(FormFile, ReadsPlatformSpellings)
{
    auto form = NewForm();
    ReadComponentFromText("object F: TTestForm\n"
                          "  caption = 'one ' +\n"
                          "    'two'#33\n"
                          "  Count = $10\n"
                          "  Ratio = 2.500000000000000000\n"
                          "  Color = clWhite\n"
                          "  Kind = WKSMALL\n"
                          "  Options = []\n"
                          "  Enabled = false\n"
                          "  Lines.Strings = ()\n"
                          "end\n",
                          form.get());
    // The + joins the pieces across the line break, and #33 adds the exclamation mark directly
    // after the quoted part.
    EXPECT_EQ(form->GetCaption(), "one two!");
    EXPECT_EQ(form->GetCount(), 16);
    EXPECT_DOUBLE_EQ(form->GetRatio(), 2.5);
    EXPECT_EQ(form->GetColor(), 0xFFFFFF);
    EXPECT_EQ(form->GetKind(), wkSmall);
    EXPECT_FALSE(form->GetEnabled());
}

// A broken file, the line its error must name and words the message must hold.
struct TErrorCase
{
    const char* Text;
    int Line;
    const char* Words;
};

TEST_F(FormFile, ErrorsNameTheLineAndTheFault)
{
    const TErrorCase cases[] = {
        {"object F: TTestForm\n  Count = 1\n  Bogus = 2\nend\n", 3,
         "Unknown property \"Bogus\" of class TTestForm"},
        {"object F: TTestForm\n  Font.Bogus = 2\nend\n", 2, "Unknown property \"Bogus\" of class TTestFont"},
        {"object F: TTestForm\n  Caption.X = 2\nend\n", 2, "is not an object"},
        {"object F: TTestForm\n\n  object A: TNoSuch\n  end\nend\n", 3, "Class TNoSuch not found"},
        {"object F: TTestForm\n  object A: TTestWidget\n    Count = 1\n", 4,
         "the object at line 2 is not closed"},
        {"object F: TTestForm\n  Count = @\nend\n", 2, "integer expected but '@' found"},
        {"object F: TTestForm\n  Count 5\nend\n", 2, "'=' expected"},
        {"object F: TTestForm\n  Caption = 'abc\nend\n", 2, "Unterminated string"},
        {"object F: TTestForm\n  Kind = wkHuge\nend\n", 2, "wkHuge is not a value of Kind"},
        {"object F: TTestForm\n  Options = [woBold, woNope]\nend\n", 2,
         "woNope is not an element of Options"},
        {"object F: TTestForm\n  Count = 99999999999\nend\n", 2, "out of range"},
        {"object F: TTestForm\n  Count = 2147483648\nend\n", 2, "out of range"},
        {"object F: TTestForm\n  Count = 4294967295\nend\n", 2, "out of range"},
        {"object F: TTestForm\n  Count = $80000000\nend\n", 2, "out of range"},
        {"object F: TTestForm\n  Count = -2147483649\nend\n", 2, "out of range"},
        {"object F: TTestForm\n  Enabled = Maybe\nend\n", 2, "True or False expected"},
        {"object F: TTestForm\n  OnClick = NoSuchMethod\nend\n", 2, "Method \"NoSuchMethod\" not found"},
        {"object F: TTestForm\n  OnClick = Wrong\nend\n", 2, "does not fit event OnClick"},
        {"object F: TTestForm\n  Buddy = Nobody\nend\n", 2, "Component \"Nobody\" not found"},
        {"object F: TTestForm\n  Buddy = Timer1\n  object Timer1: TTestTimer\n  end\nend\n", 2,
         "is a TTestTimer"},
        {"object F: TTestForm\n  object A: TTestWidget\n  end\n  object A: TTestWidget\n  end\nend\n", 4,
         "already exists"},
        {"object F: TTestForm\n  Blob = { 0G }\nend\n", 2, "hexadecimal digit expected"},
        {"object F: TTestForm\n  Columns = < item Width = 1 >\nend\n", 2, "'>'"},
        {"object F: TTestForm\nend\nobject\n", 3, "End of file expected"},
        {"object F: TTestForm\n  inherited Nobody: TTestWidget\n  end\nend\n", 2,
         "Inherited component \"Nobody\""},
        {"objekt F: TTestForm\nend\n", 1, "'object' expected"},
    };
    for (const TErrorCase& c : cases) {
        SCOPED_TRACE(c.Text);
        auto form = NewForm();
        // A plain try block instead of EXPECT_THROW, because the message has to be examined as
        // well as the type.
        try {
            ReadComponentFromText(c.Text, form.get());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // Either type will do. The case with an unknown class passes through here too, so
            // EClassNotFound must remain derived from one of them.
            EXPECT_TRUE(dynamic_cast<const EReadError*>(&e) || dynamic_cast<const EParserError*>(&e))
                << typeid(e).name();
            // rfind with position 0 can match only at the very start, so the line number has to
            // open the message.
            EXPECT_EQ(e.Message().rfind(Format("Line %d: ", c.Line), 0), 0u) << e.Message();
            EXPECT_NE(e.Message().find(c.Words), String::npos) << e.Message();
        }
        // A failed read must not leave the root in the loading state, nor may any component have
        // heard Loaded. The log is not cleared between cases, so one stray entry also fails the
        // cases after it.
        EXPECT_FALSE(form->IsLoading());
        EXPECT_TRUE(TestLoadedLog().empty());
    }
}

TEST_F(FormFile, UnknownClassIsEClassNotFound)
{
    auto form = NewForm();
    // Callers can catch a missing class separately from other read errors, so the exact type
    // matters here.
    EXPECT_THROW(ReadComponentFromText("object F: TTestForm\n  object X: TNoSuch\n  end\nend\n", form.get()),
                 EClassNotFound);
}

TEST_F(FormFile, AFailedReadKeepsWhatWasCreatedWithTheRoot)
{
    auto form = NewForm();
    // Count stands before the faulty line and is applied; the read stops at Bogus without undoing
    // it.
    EXPECT_THROW(ReadComponentFromText("object F: TTestForm\n"
                                       "  object A: TTestWidget\n"
                                       "    object B: TTestWidget\n"
                                       "      Count = 3\n"
                                       "      Bogus = 1\n"
                                       "    end\n"
                                       "  end\n"
                                       "end\n",
                                       form.get()),
                 EReadError);
    // A and B both belong to the root although B is nested in A, so the caller frees them by
    // freeing the root.
    ASSERT_EQ(form->GetComponentCount(), 2);
    auto* b = Widget(form.get(), "B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetOwner(), form.get());
    EXPECT_EQ(b->GetCount(), 3);
    EXPECT_FALSE(b->IsLoading());
    EXPECT_FALSE(b->GetComponentState().Contains(csReading));
}

TEST_F(FormFile, LoadedRunsAfterTheWholeTreeInCreationOrderWithTheRootLast)
{
    auto form = NewForm();
    ReadComponentFromText("object Form1: TTestForm\n"
                          "  object Timer1: TTestTimer\n"
                          "  end\n"
                          "  object Panel1: TTestWidget\n"
                          "    object Memo1: TTestWidget\n"
                          "    end\n"
                          "  end\n"
                          "  object Last: TTestWidget\n"
                          "  end\n"
                          "end\n",
                          form.get());
    // Creation order puts a parent before its children: Panel1 comes before Memo1. The root exists
    // first but is told last.
    EXPECT_EQ(TestLoadedLog(), (std::vector<String>{"Timer1", "Panel1", "Memo1", "Last", "Form1"}));
    auto* memo = Widget(form.get(), "Memo1");
    ASSERT_TRUE(memo);
    EXPECT_TRUE(memo->SiblingsReadBeforeLoaded);
    // The widget recorded its states at two moments. While it gets its parent, both csLoading and
    // csReading are set; in Loaded, reading is over but loading is not; after the call, loading
    // has ended as well.
    EXPECT_TRUE(memo->StateAtParenting.Contains(csLoading));
    EXPECT_TRUE(memo->StateAtParenting.Contains(csReading));
    EXPECT_TRUE(memo->StateAtLoaded.Contains(csLoading));
    EXPECT_FALSE(memo->StateAtLoaded.Contains(csReading));
    EXPECT_FALSE(memo->IsLoading());
    EXPECT_FALSE(form->IsLoading());
}

namespace {
// Frees the sibling its Caption names when it is loaded, before that sibling hears Loaded.
class TTestReaper : public TTestWidget
{
    ZQ_CLASS(TTestReaper)
public:
    using TTestWidget::TTestWidget;
    void Loaded() override
    {
        // The inherited call comes first, so this component is in the log before it frees its
        // sibling.
        TTestWidget::Loaded();
        // An unknown name gives null, and deleting null does nothing.
        delete GetOwner()->FindComponent(GetCaption());
    }
};
} // namespace

// No properties of its own; Caption in the text below is found through TTestWidget.
ZQ_IMPLEMENT_CLASS(TTestReaper, TTestWidget, ZQ_NO_PROPERTIES)

TEST_F(FormFile, AComponentFreedWhileOthersLoadIsSkipped)
{
    RegisterClass(TTestReaper::StaticClass());
    auto form = NewForm();
    ReadComponentFromText("object F: TTestForm\n"
                          "  object Reaper: TTestReaper\n"
                          "    Caption = 'Victim'\n"
                          "  end\n"
                          "  object Victim: TTestWidget\n"
                          "  end\n"
                          "  object After: TTestWidget\n"
                          "  end\n"
                          "end\n",
                          form.get());
    // Victim was created but never heard Loaded, and After still did: freeing one component in the
    // middle of the round must not end it or reach the freed one.
    EXPECT_EQ(TestLoadedLog(), (std::vector<String>{"Reaper", "After", "F"}));
    EXPECT_EQ(form->GetComponentCount(), 2);
    EXPECT_FALSE(form->FindComponent("Victim"));
}

TEST_F(FormFile, InheritedFindsExistingComponentsAndInlineOwnsItsContent)
{
    auto form = NewForm();
    // "inherited" only finds components, so Panel1 has to exist before the read; without it the
    // reader reports an error, as the case with Nobody shows.
    auto* panel = new TTestWidget(form.get());
    panel->SetName("Panel1");
    panel->SetParentComponent(form.get());
    ReadComponentFromText("inherited Form1: TTestForm\n"
                          "  inherited Panel1: TTestWidget\n"
                          "    Count = 4\n"
                          "  end\n"
                          "  inline Frame1: TTestWidget\n"
                          "    object Inner: TTestWidget\n"
                          "    end\n"
                          "  end\n"
                          "end\n",
                          form.get());
    EXPECT_EQ(panel->GetCount(), 4);
    auto* frame = Widget(form.get(), "Frame1");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->GetComponentState().Contains(csInline));
    ASSERT_TRUE(frame->FindComponent("Inner"));
    EXPECT_EQ(form->GetComponentCount(), 2); // Inner belongs to the frame
    // The keyword "inherited" is not kept, so the form and Panel1 come back as "object". "inline"
    // is kept, and Inner is written inside the frame that owns it.
    EXPECT_EQ(WriteComponentToText(form.get()), "object Form1: TTestForm\n"
                                                "  object Panel1: TTestWidget\n"
                                                "    Count = 4\n"
                                                "  end\n"
                                                "  inline Frame1: TTestWidget\n"
                                                "    object Inner: TTestWidget\n"
                                                "    end\n"
                                                "  end\n"
                                                "end\n");
}

// A reference may name a component that does not exist yet, so it can be settled only after the
// later objects are read. The root may be named as well, alone as F or as the first part of a
// path, F.A.
TEST_F(FormFile, ReferencesToComponentsFurtherDownAreResolved)
{
    auto form = NewForm();
    ReadComponentFromText("object F: TTestForm\n"
                          "  Buddy = B\n"
                          "  object A: TTestWidget\n"
                          "    Buddy = F\n"
                          "  end\n"
                          "  object B: TTestWidget\n"
                          "    Buddy = F.A\n"
                          "  end\n"
                          "end\n",
                          form.get());
    EXPECT_EQ(form->GetBuddy(), Widget(form.get(), "B"));
    EXPECT_EQ(Widget(form.get(), "A")->GetBuddy(), form.get());
    EXPECT_EQ(Widget(form.get(), "B")->GetBuddy(), Widget(form.get(), "A"));
}

TEST(FormFileRegistry, FindsClassesByNameWithoutLetterCase)
{
    RegisterTestClasses();
    EXPECT_EQ(FindClass("ttestwidget"), TTestWidget::StaticClass());
    EXPECT_EQ(GetClass("TComponent"), TComponent::StaticClass()); // ancestors come along
    // GetClass answers null for an unknown name, whereas FindClass throws.
    EXPECT_EQ(GetClass("TNoSuch"), nullptr);
    try {
        FindClass("TNoSuch");
        ADD_FAILURE();
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Class TNoSuch not found");
    }
    TClassInfo impostor; // another class under a registered name
    impostor.Name = "TTestWidget";
    // A name stands for one class. The impostor must be refused, also because it is a local object
    // that the registry would otherwise still point to after the test.
    EXPECT_THROW(RegisterClass(&impostor), EFilerError);
    RegisterClass(TTestWidget::StaticClass()); // the same class again is fine
    UnRegisterClass(TTestTimer::StaticClass());
    EXPECT_EQ(GetClass("TTestTimer"), nullptr);
    // Puts the class back, so the registry ends the test as it began.
    RegisterClass(TTestTimer::StaticClass());
    EXPECT_EQ(GetClass("TTestTimer"), TTestTimer::StaticClass());
}

// The tokenizer on its own: every token kind, as the reader sees it.
TEST(FormFileParser, Tokens)
{
    // The constructor already reads the first token, so $FF is checked before the first call of
    // next.
    TParser p("$FF -12 -$10 1.5 2E3 1.25s Font.Height 'a'#65'b' #$263A Obj. = #55357#56832");
    auto next = [&] { p.NextToken(); };
    EXPECT_EQ(p.Token(), toInteger);
    EXPECT_EQ(p.TokenInt(), 255);
    next();
    EXPECT_EQ(p.TokenInt(), -12);
    next();
    // The minus sign also applies to hexadecimal numbers: -$10 is -16.
    EXPECT_EQ(p.TokenInt(), -16);
    next();
    EXPECT_EQ(p.Token(), toFloat);
    EXPECT_DOUBLE_EQ(p.TokenFloat(), 1.5);
    next();
    // An exponent makes a float even without a decimal point.
    EXPECT_DOUBLE_EQ(p.TokenFloat(), 2000);
    next();
    EXPECT_EQ(p.Token(), toFloat);
    // The trailing s belongs to the number token and does not change its value.
    EXPECT_DOUBLE_EQ(p.TokenFloat(), 1.25);
    next();
    EXPECT_EQ(p.Token(), toSymbol);
    EXPECT_EQ(p.TokenString(), "Font.Height");
    next();
    EXPECT_EQ(p.Token(), toString);
    // Quoted parts and character codes that touch form a single string token; #65 is the letter A.
    EXPECT_EQ(p.TokenString(), "aAb");
    next();
    EXPECT_EQ(p.TokenString(), "\xE2\x98\xBA");
    next();
    EXPECT_EQ(p.TokenString(), "Obj"); // a dot that no name follows ends the symbol
    next();
    EXPECT_EQ(p.Token(), '.');
    next();
    EXPECT_EQ(p.Token(), '=');
    next();
    // The two surrogate halves become one character of four UTF-8 bytes, not two separate ones.
    EXPECT_EQ(p.TokenString(), "\xF0\x9F\x98\x80");
    next();
    EXPECT_EQ(p.Token(), toEOF);
}

} // namespace
