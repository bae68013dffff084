// The raw form-file tree: every byte of a file belongs to one entry, values of every shape are
// recognised, and damaged text is refused with the line of the fault.
#include <gtest/gtest.h>

#include "apps/designer/FormText.h"
#include "platform/vcl/SysUtils.h"
#include "support/NamedCases.h"

namespace {

TEST(FormTextTest, EntriesKeepTheirExactText)
{
    // The first line ends in CRLF and the others in LF, so the comparison with Text() below also
    // holds the tree to each line's own ending and to the blank lines between and after entries.
    // The text carries one value of each shape: a string continued with +, a set, a value on the
    // next line, a list, binary data and a collection.
    const String text = "object Form1: TForm1\r\n"
                        "  Caption = 'It''s'#13#10 +\n"
                        "    'two'\n"
                        "\n"
                        "  Anchors = [akLeft, akTop]\n"
                        "  Hint =\n"
                        "    'a long value on the next line'\n"
                        "  Lines.Strings = (\n"
                        "    'a'\n"
                        "    'b')\n"
                        "  Data = {\n"
                        "    0A0B}\n"
                        "  Items = <\n"
                        "    item\n"
                        "      Width = 1.5E2\n"
                        "    end\n"
                        "    item\n"
                        "    end>\n"
                        "  inline Frame1: TFrame1 [0]\n"
                        "    Left = -8\n"
                        "    Tag = $7F\n"
                        "  end\n"
                        "end\n"
                        "\n";
    auto root = ParseFormTextRoot(text);
    EXPECT_EQ(root->Text(), text);
    EXPECT_EQ(root->Name, "Form1");
    EXPECT_EQ(root->ClassName, "TForm1");
    ASSERT_EQ(root->Props.size(), 6u);
    // Value is source text, not the decoded string: quotes, the doubled apostrophe, #13#10 and the
    // line break before 'two' all stay in it.
    EXPECT_EQ(root->Props[0].Value, "'It''s'#13#10 +\n    'two'");
    // The blank line ahead of a property belongs to that property's Raw, not to the one before it.
    // Line still gives the line of the name: the object is on 1, Caption on 2 and 3, the blank on
    // 4, Anchors on 5.
    EXPECT_EQ(root->Props[1].Raw, "\n  Anchors = [akLeft, akTop]\n");
    EXPECT_EQ(root->Props[1].Line, 5);
    EXPECT_EQ(root->Props[2].Value, "'a long value on the next line'");
    ASSERT_EQ(root->Children.size(), 1u);
    EXPECT_EQ(root->Children[0]->Kind, "inline");
    int left = 0;
    // IntProp reports success by its result and hands the number back through the second argument.
    // It reads signed decimals and $ hexadecimals ($7F is 127), and returns false for a string
    // value such as Caption.
    EXPECT_TRUE(root->Children[0]->IntProp("Left", left));
    EXPECT_EQ(left, -8);
    EXPECT_TRUE(root->Children[0]->IntProp("Tag", left));
    EXPECT_EQ(left, 127);
    EXPECT_FALSE(root->IntProp("Caption", left));
}

struct TDamageCase
{
    const char* Name;
    const char* Text;
    const char* Message; // start of the error, with its line
};
ZQ_PRINTS_CASE_NAME(TDamageCase)

class FormTextDamage : public ::testing::TestWithParam<TDamageCase>
{
};

TEST_P(FormTextDamage, IsRefusedWithTheLine)
{
    try {
        ParseFormText(GetParam().Text);
        // Reached only if the parser accepts the text; an exception of another type than
        // EParserError passes the handler and fails the test as well.
        FAIL() << "accepted";
    } catch (const EParserError& e) {
        // Only as many characters as Message has are compared, so a row can stop before the part
        // of the error it does not care about.
        EXPECT_EQ(String(e.what()).substr(0, strlen(GetParam().Message)), GetParam().Message) << e.what();
    }
}

const TDamageCase DamageCases[] = {
    {"Empty", "", "Line 1: 'object' expected"},
    {"NotAnObject", "thing Form1: TForm\nend\n", "Line 1: 'object' expected"},
    {"NoEnd", "object A: TA\n  object B: TB\n  end\n",
     "Line 4: 'end' expected but end of file found (the object at line 1"},
    {"UnterminatedString", "object A: TA\n  Caption = 'abc\nend\n", "Line 2: Unterminated string"},
    {"MissingEquals", "object A: TA\n  Caption 'x'\nend\n", "Line 2: '=' expected"},
    {"OddBinary", "object A: TA\n  Data = {ABC}\nend\n", "Line 2: Invalid binary data: odd"},
    {"OpenList", "object A: TA\n  Lines = ('a'\n", "Line 3: ')' expected"},
    {"BadSet", "object A: TA\n  S = [a,,b]\nend\n", "Line 2: Set element expected"},
    {"JunkAfterValue", "object A: TA\n  Left = 1 2\nend\n", "Line 2: End of line expected"},
    {"BadNumber", "object A: TA\n  Left = 12ab\nend\n", "Line 2: Invalid number"},
    {"ControlCharacter", "object A: TA\n  \x01 = 1\nend\n",
     "Line 2: Property name or 'end' expected but character #1"},
    {"CollectionWithoutItem", "object A: TA\n  Items = < x >\nend\n", "Line 2: 'item' or '>' expected"},
};
INSTANTIATE_TEST_SUITE_P(Designer, FormTextDamage, ::testing::ValuesIn(DamageCases), TZQCaseName());

TEST(FormTextTest, NestingHasALimit)
{
    String text;
    // Counting up to and including FormTextMaxNesting opens one object more than the limit.
    for (int i = 0; i <= FormTextMaxNesting; ++i)
        text += "object A" + IntToStr(i) + ": TA\n";
    EXPECT_THROW(ParseFormText(text), EParserError);
    // Lists can nest inside a value without any nested object, so they get a deep case of their
    // own.
    String deepList = "object A: TA\n  L = " + String(300, '(') + "\nend\n";
    EXPECT_THROW(ParseFormText(deepList), EParserError);
}

} // namespace
