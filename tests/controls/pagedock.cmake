#The dock page control, the page dock form and the window list.
list(APPEND ZQ_SOURCES pagedock_fixture.cpp pagedock_test.cpp)
