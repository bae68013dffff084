object MainForm: TMainForm
  Caption = 'Imported'
  ClientHeight = 300
  ClientWidth = 520
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  DesignSize = (
    520
    300)
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 520
    Height = 29
    ButtonWidth = 25
    Images = ImageList1
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Action = FileOpen1
    end
  end
  object PageControl1: TJvPageControl
    Left = 8
    Top = 40
    Width = 300
    Height = 200
    ActivePage = TabSheet1
    object TabSheet1: TJvTabSheet
      Caption = 'First'#13#10 +
        'page'
      object Button1: TButton
        Left = 16
        Top = 16
        Width = 75
        Height = 25
        Caption = 'Go'
        TabOrder = 0
        OnClick = Button1Click
      end
    end
  end
  object Button2: TButton
    Left = 320
    Top = 48
    Width = 75
    Height = 25
    Action = FileOpen1
    Caption = 'Open'
    TabOrder = 2
  end
  object ActionList1: TTntActionList
    Left = 400
    Top = 8
    object FileOpen1: TTntAction
      Category = 'File'
      Caption = '&Open...'
      ShortCut = 16463
      OnExecute = FileOpen1Execute
    end
  end
  object MainMenu1: TTntMainMenu
    Left = 440
    Top = 8
    object File1: TTntMenuItem
      Caption = '&File'
      object Open1: TTntMenuItem
        Action = FileOpen1
      end
    end
  end
  object ImageList1: TPngImageList
    Left = 480
    Top = 8
    Bitmap = {
      0A0B0C0D}
  end
end
