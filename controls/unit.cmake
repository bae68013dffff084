# Unit ZQControls' start-up and shut-down and the objects its controls share.
list(APPEND ZQ_SOURCES ZQControlsUnit.cpp)
