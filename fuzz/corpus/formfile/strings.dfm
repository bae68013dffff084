object F: TTestForm
  Caption =
    'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl' +
    'mno'#13#10'Gr'#252#223'e'#55357#56832#$263A
  Color = $FFFFFFFF
  Tag = -5
end
