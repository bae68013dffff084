inherited Form1: TTestForm
  Buddy = Frame1.Inner
  inline Frame1: TTestWidget
    object Inner: TTestWidget
      Buddy = Frame1
      Ratio = 2E-3
    end
  end
  object Last: TTestForm
    OnClick = nil
  end
end
