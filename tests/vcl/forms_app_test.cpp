// The application's loop: exceptions from handlers reach OnException (or stderr), and the loop
// goes on.
#include "forms_controls.h"

namespace {

class AppException : public TZQFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the form and the button are built on what it sets up.
        TZQFixture::SetUp();
        Form = NewForm();
        Button = AddBox(Form, "Button", Bounds(10, 10, 80, 25));
    }
    TForm* Form = nullptr;
    TFocusBox* Button = nullptr;
};

TEST_F(AppException, AnExceptionInOnClickReachesOnExceptionAndTheLoopGoesOn)
{
    Button->OnClick = [](TObject*) { throw EConvertError("'x' is not a number"); };
    std::vector<std::pair<TObject*, String>> reported;
    Application->OnException = [&](TObject* Sender, Exception& E) {
        reported.emplace_back(Sender, E.Message());
    };
    Click(Button, 5, 5);
    AdvanceTime(1000); // not a double click
    Click(Button, 5, 5);
    // The second report is the proof that the loop survived the first exception. Sender is the
    // button whose handler threw, not the form.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, Button);
    EXPECT_EQ(reported[0].second, "'x' is not a number");
}

TEST_F(AppException, WithoutOnExceptionTheMessageGoesToStderrAndEAbortIsSilent)
{
    struct TCase
    {
        std::function<void()> Throw;
        const char* Expected; // nullptr: nothing
    };
    // The three kinds take different routes: a library exception and a plain std::exception are
    // both printed, while Abort ends the handler without any output.
    const TCase cases[] = {
        {[] { throw EInvalidOperation("cannot do that"); }, "cannot do that"},
        {[] { throw std::runtime_error("low level"); }, "low level"},
        {[] { Abort(); }, nullptr},
    };
    // The title becomes the prefix of the printed line, as in "Gallery: low level".
    Application->SetTitle("Gallery");
    for (const TCase& c : cases) {
        Button->OnClick = [&](TObject*) { c.Throw(); };
        AdvanceTime(1000); // each click a single one
        // Capturing starts just before the click and ends right after it, so each comparison sees
        // the output of one case only.
        testing::internal::CaptureStderr();
        Click(Button, 5, 5);
        String err = testing::internal::GetCapturedStderr();
        if (c.Expected)
            EXPECT_EQ(err, String("Gallery: ") + c.Expected + "\n");
        else
            EXPECT_EQ(err, "");
    }
}

} // namespace
