// Inside the framework: the docking bookkeeping that control construction, loading and destruction
// keep up to date. Not for controls.
#pragma once

#include <functional>

class TControl;
class TWinControl;

// A control goes: its drag ends, and its dock site forgets it.
void ZQDockControlDestroyed(TControl* Control);
// A windowed control goes: it is no dock site any more, and its clients float free of it.
void ZQDockSiteDestroyed(TWinControl* Site);
// A dock site read from a form file takes the dockable controls placed on it as its clients.
void ZQAdoptDockedChildren(TWinControl* Site);
// A control or site is going: a drag that holds it forgets it (a dragged control ends the drag).
void ZQDragForgetControl(TControl* Control);
// Runs Action once the running drag has finished (at once when none runs).
void ZQAfterDrag(std::function<void()> Action);
// Places the dock rectangle of a drag at the pointer, keeping the control's undocked size and the
// point where the pointer took hold of it.
class TDragDockObject;
void ZQPlaceDockRectAtPointer(TDragDockObject* DragDockObject);
