object Form1: TTestForm
  Caption = 'Lists'
  object List1: TZQListView
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Alignment = taRightJustify
        AutoSize = True
        Caption = 'Size'
        MinWidth = 40
        MaxWidth = 2147483647
      end>
    GridLines = True
    MultiSelect = True
    RowSelect = True
    ViewStyle = vsReport
    Items.ItemData = {
      0200000000000000FFFFFFFF030100000003000000616263010000007801000000FFFFFFFF000200000000000000010000007902000000C3A9}
  end
  object List2: TListView
    OwnerData = True
    ViewStyle = vsList
    Columns = <>
  end
end
