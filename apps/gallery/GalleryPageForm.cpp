#include "apps/gallery/GalleryPageForm.h"

#include <cctype>
#include <map>

#include "apps/gallery/GalleryPage.h"
#include "cmmctrls/ZQWindowList.h"
#include "platform/vcl/TypInfo.h"

TClass TGalleryPageForm::StaticClass()
{
    static const TClassInfo* info = [] {
        auto* ci = new TClassInfo;
        ci->Name = "TGalleryPageForm";
        ci->Parent = TForm::StaticClass();
        ci->Create = ZQFactoryOf<TGalleryPageForm>();
        return ci;
    }();
    return info;
}

TGalleryPageForm::TGalleryPageForm(TComponent* AOwner) : TForm(AOwner)
{
    // Dragged by its caption, the page docks into a page dock form.
    SetDragKind(dkDock);
}

TGalleryPageForm::~TGalleryPageForm()
{
    if (FOwnedPage) {
        // The form's OnDestroy is the page's handler (a page saves its state there): it runs
        // now, while the page is still there, rather than from the framework's destructor.
        TNotifyEvent onDestroy = std::move(OnDestroy);
        OnDestroy = nullptr;
        if (onDestroy)
            onDestroy(this);
        FOwnedPage.reset(); // its form is this one, which it leaves to us
    } else if (FPage)
        FPage->FormDestroyed();
}

void TGalleryPageForm::AdoptPage(std::unique_ptr<TGalleryPage> Page)
{
    FPage = Page.get();
    FOwnedPage = std::move(Page);
    FOwnedPage->SetFormOwnsPage();
}

void TGalleryPageForm::SetPageClass(TClass Class, const String& Title)
{
    FPageClass = Class;
    FTitle = Title;
}

bool TGalleryPageForm::GetInterface(const TGUID& IID, void** Obj)
{
    if (IID == IZQGetDisplayName::IID) {
        *Obj = static_cast<IZQGetDisplayName*>(this);
        return true;
    }
    return TForm::GetInterface(IID, Obj);
}

String GalleryPageClassName(const String& Title)
{
    String name = "T";
    bool wordStart = true;
    for (char c : Title) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStart = false;
        } else
            wordStart = true;
    }
    return name + "Page";
}

std::vector<TClass> RegisterGalleryPageClasses(const std::vector<TGalleryPageInfo>& Pages,
                                               const TGalleryOptions& Options)
{
    // The classes live as long as the process: registries and stored class names refer to them.
    static std::map<String, std::unique_ptr<TClassInfo>> made;
    std::vector<TClass> out;
    for (const TGalleryPageInfo& info : Pages) {
        std::unique_ptr<TClassInfo>& slot = made[info.Title];
        if (!slot) {
            slot = std::make_unique<TClassInfo>();
            slot->Name = GalleryPageClassName(info.Title);
            slot->Parent = TGalleryPageForm::StaticClass();
        }
        TClassInfo* cls = slot.get();
        // The page is made as the gallery makes it, and its form keeps it.
        cls->Create = [self = cls, info, Options](TComponent*) -> TObject* {
            std::unique_ptr<TGalleryPage> page = info.Make(Options);
            auto* form = dynamic_cast<TGalleryPageForm*>(page->GetForm());
            if (!form)
                return nullptr;
            form->SetPageClass(self, info.Title);
            form->AdoptPage(std::move(page));
            return form;
        };
        out.push_back(cls);
    }
    ZQRegisterComponentClasses(out);
    return out;
}
