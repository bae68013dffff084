/*
 * Describes the form class to the property system: each published name is tied to its accessors or
 * event member, with a default or a rule for storing it where one applies. The four name lists
 * spell enumerators as form files do and are shared with other code through FormTypes.h. Apart
 * from the two designer values declared in TForm, the accessors and events come from the base
 * classes, so the behaviour behind a property is to be changed there.
 */
#include "platform/vcl/Form.h"

// A const object at namespace scope is local to its file unless declared extern first, so the
// declaration in FormTypes.h must stay visible here.
const std::vector<String> BorderIconNames{"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
// The names follow the order of TPosition: poScreenCenter has the value 4 and stands at index 4. A
// new enumerator needs its name at the same place.
const std::vector<String> PositionNames{"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                        "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                        "poMainFormCenter",  "poOwnerFormCenter"};
const std::vector<String> FormStyleNames{"fsNormal", "fsStayOnTop"};
const std::vector<String> WindowStateNames{"wsNormal", "wsMinimized", "wsMaximized"};

// The preprocessor splits macro arguments at commas outside parentheses, and braces do not shield
// them. The commas in this lambda's body all lie within parentheses; keep it so when adding a
// property.
ZQ_IMPLEMENT_CLASS(TForm, TCustomForm, [](TClassBuilder<TForm>& B) {
    // The client size is what form files keep; the outer size follows from it and the border.
    B.Integer("Width", &TForm::GetWidth, &TForm::SetWidth).NotStored();
    B.Integer("Height", &TForm::GetHeight, &TForm::SetHeight).NotStored();
    // The default set holds three of the four icons; biHelp is left out.
    B.Set("BorderIcons", &TForm::GetBorderIcons, &TForm::SetBorderIcons, BorderIconNames)
        .Default(int64_t(TBorderIcons{biSystemMenu, biMinimize, biMaximize}.Bits()));
    B.Enum("BorderStyle", &TForm::GetBorderStyle, &TForm::SetBorderStyle, BorderStyleNames)
        .Default(int(bsSizeable));
    B.Str("Caption", &TForm::GetCaption, &TForm::SetCaption);
    B.Integer("ClientHeight", &TForm::GetClientHeight, &TForm::SetClientHeight);
    B.Integer("ClientWidth", &TForm::GetClientWidth, &TForm::SetClientWidth);
    B.Integer("Color", &TForm::GetColor, &TForm::SetColor).Default(clBtnFace).Idents(&ColorIdents);
    B.Object("Font", &TForm::GetFont, &TForm::SetFont);
    B.Bool("ParentFont", &TForm::GetParentFont, &TForm::SetParentFont).Default(false);
    B.Enum("FormStyle", &TForm::GetFormStyle, &TForm::SetFormStyle, FormStyleNames).Default(int(fsNormal));
    B.Bool("KeyPreview", &TForm::GetKeyPreview, &TForm::SetKeyPreview).Default(false);
    B.Enum("Position", &TForm::GetPosition, &TForm::SetPosition, PositionNames).Default(int(poDesigned));
    B.Enum("WindowState", &TForm::GetWindowState, &TForm::SetWindowState, WindowStateNames)
        .Default(int(wsNormal));
    // A reference to a control of the form, written by name and set once the whole file is read.
    B.Object("ActiveControl", &TForm::GetActiveControl, &TForm::SetActiveControl);
    B.Bool("ShowHint", &TForm::GetShowHint, &TForm::SetShowHint).Default(false);
    B.Bool("Visible", &TForm::GetVisible, &TForm::SetVisible).Default(false);
    // No default is declared here, unlike for Scaled, because the right value depends on the
    // resolution the form was made at.
    B.Integer("PixelsPerInch", &TForm::GetPixelsPerInch, &TForm::SetPixelsPerInch);
    B.Bool("Scaled", &TForm::GetScaled, &TForm::SetScaled).Default(true);
    // This and OldCreateOrder let files that name them load; the setters only keep the value.
    B.Integer("TextHeight", &TForm::GetTextHeight, &TForm::SetTextHeight).NotStored();
    B.Bool("OldCreateOrder", &TForm::GetOldCreateOrder, &TForm::SetOldCreateOrder).NotStored();
    B.template Event<TNotifyEvent>("OnActivate", &TForm::OnActivate);
    B.template Event<TNotifyEvent>("OnClick", &TForm::OnClick);
    // The handler receives the close action by reference and may replace it; OnCloseQuery passes
    // its CanClose flag the same way.
    B.template Event<TCloseEvent>("OnClose", &TForm::OnClose);
    B.template Event<TCloseQueryEvent>("OnCloseQuery", &TForm::OnCloseQuery);
    B.template Event<TNotifyEvent>("OnCreate", &TForm::OnCreate);
    B.template Event<TNotifyEvent>("OnDeactivate", &TForm::OnDeactivate);
    B.template Event<TNotifyEvent>("OnDestroy", &TForm::OnDestroy);
    B.template Event<TNotifyEvent>("OnHide", &TForm::OnHide);
    B.template Event<TKeyEvent>("OnKeyDown", &TForm::OnKeyDown);
    B.template Event<TKeyPressEvent>("OnKeyPress", &TForm::OnKeyPress);
    B.template Event<TKeyEvent>("OnKeyUp", &TForm::OnKeyUp);
    B.template Event<TMouseEvent>("OnMouseDown", &TForm::OnMouseDown);
    B.template Event<TMouseMoveEvent>("OnMouseMove", &TForm::OnMouseMove);
    B.template Event<TMouseEvent>("OnMouseUp", &TForm::OnMouseUp);
    B.template Event<TNotifyEvent>("OnPaint", &TForm::OnPaint);
    B.template Event<TNotifyEvent>("OnResize", &TForm::OnResize);
    B.template Event<TNotifyEvent>("OnShow", &TForm::OnShow);
})

TForm::TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
