# The scroll bar control and the table of arrow states at the ends of a range, which controls that
# drive their window's own scroll bars use too.
list(APPEND ZQ_SOURCES ZQScrollBar.cpp ZQScrollArrowStates.cpp)
