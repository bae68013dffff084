# The platform's stream interface and the adapter that offers a TStream through it.
list(APPEND ZQ_SOURCES StreamIntf.cpp)
