object Form1: TForm1
  object X: TToolBar
    Caption = 'unterminated
  end
