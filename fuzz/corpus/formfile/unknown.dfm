object F: TTestForm
  Bogus = 1
end
