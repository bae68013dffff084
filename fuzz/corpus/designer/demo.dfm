object Form1: TForm1
  Left = 290
  Top = 150
  Caption = 'Order entry'
  ClientHeight = 320
  ClientWidth = 460
  PixelsPerInch = 96
  object ZQPanel1: TZQPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    Caption = 'ZQPanel1'
    TabOrder = 0
  end
  object ZQEdit1: TZQEdit
    Left = 224
    Top = 16
    Width = 150
    Height = 21
    TabOrder = 1
  end
  object Button1: TButton
    Left = 224
    Top = 56
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 2
    OnClick = Button1Click
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 296
    Width = 460
    Height = 24
    SimplePanel = True
  end
  object ActionList1: TTntActionList
    Left = 400
    Top = 200
  end
end
