object Form1: TTestForm
  Caption = 'Colours'
  object Grid1: TZQColorGrid
    Left = 8
    Top = 8
    Width = 120
    Height = 150
    ColumnCount = 5
    ColorCount = 3
    Colors.TZQColorStorageColors = {
      03000000FF00000000FF00000000FF00}
    SelectedColor = clLime
    SelectionMarkStyle = smFrame
    OuterFrameWidth = 4
    HotTrack = False
    Color = clBtnFace
  end
  object Grid2: TZQColorGrid
    ColumnCount = 2147483647
    ColorCount = 100
    OuterFrameWidth = -2147483648
  end
end
