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
   der = 0
ick = Button1Click
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 296
    Width = 460
    Height = 24
    SimplePanel = True
  end
  object ActionList1: TTn                                                                                 tActionList
    Left = 400
    Top = 200
  end
end
