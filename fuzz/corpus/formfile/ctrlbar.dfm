object Form1: TTestForm
  Caption = 'Bars'
  object TopSite: TZQDockSite
    Align = alTop
    Color = clBtnFace
    object Bar1: TZQControlBar
      GripKind = gaDouble
      DragKind = dkDock
      DragMode = dmAutomatic
      object Sep1: TZQCtlBarSeparator
        Width = 7
        Height = 24
      end
      object Div1: TZQCtlBarDivider
        Left = 7
        Width = 7
        Height = 24
      end
    end
  end
  object Bar2: TZQControlBar
    Align = alNone
    Direction = sdVertical
    GripKind = gaNone
    object Sep2: TZQCtlBarSeparator
      Width = 30
      Height = 7
    end
  end
end
