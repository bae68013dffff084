object Form1: TTestForm
  Caption = 'Main'
  object Timer1: TTestTimer
    Interval = 250
  end
  object Panel1: TTestWidget
    Kind = wkLarge
    Options = [woBold, woWide]
    Font.Height = -13
    Font.Color = clRed
    object Memo1: TTestWidget
      Count = -7
      Enabled = False
      Ratio = 1.5
      Big = 5000000000
      Lines.Strings = (
        'line one'
        'it''s two')
      Columns = <
        item
          Title = 'A'
        end
        item
          Width = 100
        end>
      Buddy = Panel1
      OnClick = Memo1Click
      Blob = {
        0102FF}
    end
  end
end
