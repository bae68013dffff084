#include "apps/gallery/GalleryMainWindow.h"

#include <algorithm>

#include "base/ZQCtlUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Screen.h"

namespace {
constexpr int Margin = 16;
constexpr int IntroHeight = 40;
constexpr int ButtonWidth = 280;
constexpr int ButtonHeight = 25;
constexpr int ButtonPitch = 31;
// The pages' form files place them from the left edge; the main window stands right of them when
// the screen is wide enough.
constexpr int PreferredLeft = 700;

// The pages' items: the first nine have their number as accelerator.
String PageItemCaption(size_t Index, const String& Title)
{
    return Index < 9 ? "&" + std::to_string(Index + 1) + " " + Title : Title;
}
} // namespace

TMenuItem* AddGalleryMenuItem(TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick)
{
    auto* item = new TMenuItem(Parent->GetMenu());
    item->SetCaption(Caption);
    item->OnClick = std::move(OnClick);
    Parent->Add(item);
    return item;
}

TGalleryMainWindow::TGalleryMainWindow(const std::vector<TGalleryPageInfo>& Pages,
                                       std::function<void(size_t Index)> OpenPage)
{
    Application->CreateForm(FForm);
    FForm->SetName("GalleryMainWindow");
    FForm->SetCaption("ZQCtrls gallery");
    FForm->SetPosition(poDesigned);
    FForm->SetColor(clBtnFace);
    FForm->GetFont()->SetName("MS Sans Serif");
    FForm->GetFont()->SetHeight(-11);
    int clientWidth = ButtonWidth + 2 * Margin;
    int clientHeight = IntroHeight + int(Pages.size()) * ButtonPitch + Margin;
    FForm->SetClientWidth(clientWidth);
    FForm->SetClientHeight(clientHeight);

    auto* intro = new TLabel(FForm);
    intro->SetParent(FForm);
    intro->SetBounds(Margin, 14, ButtonWidth, 13);
    intro->SetCaption("Pick a page; each opens in a window of its own.");

    for (size_t i = 0; i < Pages.size(); ++i) {
        auto* button = new TButton(FForm);
        button->SetParent(FForm);
        button->SetBounds(Margin, IntroHeight + int(i) * ButtonPitch, ButtonWidth, ButtonHeight);
        button->SetCaption(Pages[i].Title);
        button->SetTabOrder(int(i));
        button->OnClick = [OpenPage, i](TObject*) { OpenPage(i); };
        FButtons.push_back(button);
    }
    FMenu = new TMainMenu(FForm);
    FMenu->SetName("MainMenu");
    TMenuItem* pages = AddGalleryMenuItem(FMenu->GetItems(), "&Pages");
    for (size_t i = 0; i < Pages.size(); ++i)
        AddGalleryMenuItem(pages, PageItemCaption(i, Pages[i].Title),
                           [OpenPage, i](TObject*) { OpenPage(i); });
    TMenuItem* help = AddGalleryMenuItem(FMenu->GetItems(), "&Help");
    AddGalleryMenuItem(help, "&About...",
                       [](TObject*) { MessageDlg(ZQAboutText(), mtInformation, TMsgDlgButtons{mbOK}, 0); });
    FForm->SetMenu(FMenu);
    FForm->SetClientHeight(clientHeight); // the bar takes its height from the window, not the buttons

    // Laid out at 96 dpi as the pages' form files are, and scaled to the screen as they are.
    FForm->ScaleBy(Screen->GetPixelsPerInch(), 96);
    int left = std::max(Margin, std::min(PreferredLeft, int(ZQScreenSize().cx) - FForm->GetWidth() - Margin));
    FForm->SetLeft(left);
    FForm->SetTop(30);
}

TGalleryMainWindow::~TGalleryMainWindow()
{
    delete FForm;
}
