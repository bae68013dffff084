// A form with a framed edit and a memo, in a desktop window when there is a display. With
// --headless, or when no display can be opened, the form is shown on the screen in memory; the
// program then says what it shows and ends.
#include <cstdio>
#include <cstring>

#include "controls/ZQControls.h"
#include "design/ZQPackage.h"
#include "platform/sdl/ZQPresenter.h"
#include "platform/vcl/Forms.h"

int main(int argc, char** argv)
{
    bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    ZQInitApplication();
    ZQPackageLoad();

    TForm* form = nullptr;
    Application->CreateForm(form); // the first form made this way is the main form
    form->SetCaption("Example");
    form->SetBounds(100, 100, 320, 200);

    auto* edit = new TZQEdit(form); // the form owns it and frees it
    edit->SetParent(form);          // and shows it
    edit->SetBounds(10, 10, 200, 21);
    edit->SetAcceptDroppedFiles(true); // a dropped file's path becomes the text
    edit->OnChange = [form, edit](TObject*) { form->SetCaption("Example: " + edit->GetText()); };

    auto* memo = new TZQMemo(form);
    memo->SetParent(form);
    memo->SetBounds(10, 40, 300, 120);
    memo->GetLines()->Add("first line");

    if (!headless && ZQPresenterStart("Example", 640, 480)) {
        Application->Run(); // shows the main form; closing it ends the loop
        ZQPresenterStop();
    } else {
        form->Show();
        Application->ProcessMessages(); // paints the form on the screen in memory
        std::printf("Shown headless: \"%s\", a memo with %d line(s)\n", form->GetCaption().c_str(),
                    memo->GetLines()->GetCount());
    }

    ZQPackageUnload();
    ZQDoneApplication();
}
