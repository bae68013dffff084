object Form1: TTestForm
  Caption = 'Pickers'
  object Picker1: TZQColorPicker
    Left = 8
    Top = 8
    ColorCount = 2
    Colors.TZQColorStorageColors = {
      02000000FFFFFF0000000000}
    SelectedColor = clRed
    ColorEditStyle = ceStandardDialog
    SquareSize = 2147483647
    ColumnCount = 2147483647
    DropBtnWidth = -2147483648
    HotTrack = False
  end
  object Brush1: TZQBrushStylePicker
    Left = 100
    Top = 8
    BrushStyle = bsDiagCross
    BrushColor = clNavy
    SquareSize = 14
    ColumnCount = 0
    HighlightOnMouseEnter = False
  end
  object Preview1: TZQPenBrushPreview
    Left = 200
    Top = 8
    PreviewType = pbBrushPreview
    Color = clYellow
  end
end
