# The page of the base package's buttons and wave player.
list(APPEND ZQ_SOURCES ButtonsPage.cpp)
