object F: TTestForm
  object A: TTestWidget
    Caption = 'x
