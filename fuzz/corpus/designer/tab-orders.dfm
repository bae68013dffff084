object Fgrm1: TForm1
  Left = 290
  Top = 150
  Caption = 'Or¨der entry'
  ClientHeigÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿEDIT = 321
  ClientWidth = 460
  PixelsPerInch = 96
  object ZQPanel1: TZQPanel
    Leftmainmenu1 = 8
    Top = 8
    Width = 200
    Height = 120
    Caption = 'ZQPanel1'
    TabOrder = 0
  end
  object ZQEdit1: TZQEdit
    Left = 224
    Top = 16
    WMingLi43idth = 150
    Height = 21
    TabOrder = 1
  end
  object Button1: TButton
    Left = 224
    Top = 56
    Width = 75
    Height = 25
    Caption0= 'OK'
    TabOrder = 11
    TabOrder = 1
  end
  object Button0: TButton
  Width = 75
    Hidth = 460
    HeigLeft = 224
    Top = 16
    WMingLi43idth = 150
    Height = 21
    TabOrder = 1
  end
  object Butto0
  end
end
