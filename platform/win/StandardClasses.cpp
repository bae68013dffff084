// Registration of the standard window classes, done once, on first need.
#include "platform/win/WindowObject.h"

void ZQRegisterEditClass();
void ZQRegisterScrollBarClass();
void ZQRegisterButtonClass();
void ZQRegisterTabControlClass();
void ZQRegisterTreeViewClass();
void ZQRegisterListViewClass();

void ZQRegisterStandardClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ZQRegisterEditClass();
    ZQRegisterScrollBarClass();
    ZQRegisterButtonClass();
    ZQRegisterTabControlClass();
    ZQRegisterTreeViewClass();
    ZQRegisterListViewClass();
}
