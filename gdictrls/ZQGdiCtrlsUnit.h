// Unit ZQGdiCtrls: start-up and shut-down of the colour and brush controls.
#pragma once

void ZQGdiCtrlsInitialization();
void ZQGdiCtrlsFinalization();
